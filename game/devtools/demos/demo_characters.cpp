/*
 * Drives the characters and markers of the camera demo scenes from the shared input hub. The
 * marker picks its step by the camera mode, the fighter by the input preset. The fighter splits
 * its work: each frame turns input into a target, and each physics step turns that target into a
 * path, a move and a strike, while a ring on the ground shows where it is bound. The rest feeds
 * the custom preset from the mouse and swaps a character in and out under the camera.
 */
#include "game/devtools/demos/demo_characters.hpp"

#include "engine/input/devices.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/character/body/human.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/foundation/services/service.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon_kinds.hpp"

using namespace engine;
using Game::Character::CameraManager;
using Game::Character::InputManager;
using Game::Character::InputPreset;
using Game::Character::InputType;
using ModeType = Game::Character::Modes::Type;

namespace Game::Demo {
namespace {

// At full stick a step covers 0.05 m walking, 0.1 m plain and 0.15 m sprinting.
constexpr float kWalkFactor = 0.5f;
constexpr float kSprintFactor = 1.5f;
/// The least squared stick length at which sprinting counts.
constexpr float kSprintThreshold = 0.5f;
/// Metres a step at full stick.
constexpr float kStepLength = 0.1f;
/// Squared metres from the waypoint at which the marker stops.
constexpr float kArrivedSquared = 1;
/// Metres round a clicked point within which an enemy counts as clicked.
constexpr float kEnemyPickRadius = 2;
/// Metres ahead that the stick sends the fighter.
constexpr float kStickReach = 10;
/// Metres from the path's end at which the fighter stops.
constexpr float kArrived = 1;
/// Metres above an enemy's feet at which the fighter looks.
constexpr float kEnemyLookHeight = 1.6f;
const Color kWaypointColor = kWhite;
const Color kEnemyColor{1, 0, 0, 1};

bool TopDown(InputPreset preset) { return preset == InputPreset::RTS || preset == InputPreset::RPG; }

}  // namespace

REGISTER_TYPE(DummyPlayer);

void DummyPlayer::OnStart() {
    // Fetched once. Without a director at this moment cam stays empty, and OnStep then does
    // nothing.
    if (const auto director = CameraManager::Instance()) cam = director->ViewCamera->Host();
    inputManager = InputManager::Instance();
    targetPos = Host().Position();
}

void DummyPlayer::OnStep() {
    const auto director = CameraManager::Instance();
    const auto mode = director ? director->GetCurrentCameraMode() : nullptr;
    // The steps below use all of these without checks of their own.
    if (!inputManager || !inputManager->IsValid() || !mode || !cam) return;
    switch (mode->Type()) {
        case ModeType::ThirdPerson: return ThirdPersonStep();
        case ModeType::RTS: inputManager->SetInputPreset(InputPreset::RTS); return RPGStep();
        case ModeType::RPG: return RPGStep();
        default: return;
    }
}

void DummyPlayer::ThirdPersonStep() {
    inputManager->SetInputPreset(InputPreset::ThirdPerson);
    const Vec2 stick = inputManager->GetInput(InputType::Move, Vec2());
    // Flattening and then normalising the forward keeps the pace when the camera looks steeply
    // down. The limit stops a diagonal from being faster: stick (1, 1) would give about 1.41.
    Vec3 move = LimitLength(Normalized(Flat(cam->Forward())) * stick.y + cam->Right() * stick.x, 1);
    if (inputManager->GetInput(InputType::Walk, false)) move *= kWalkFactor;
    // The length is squared, so the stick must pass about 0.71. Holding Walk rules sprinting out:
    // full stick halved gives 0.25, below 0.5.
    const bool sprinting = LengthSquared(move) > kSprintThreshold && inputManager->GetInput(InputType::Sprint, false);
    if (sprinting) move *= kSprintFactor;
    const bool aiming = inputManager->GetInput(InputType::Aim, false);
    const auto mode = CameraManager::Instance()->GetCurrentCameraMode();
    mode->SetCameraConfigMode(sprinting ? "Sprint" : aiming ? "Aim" : "Default");
    Host().Move(move * kStepLength);
    if (move != kZero) Host().SetRotation(Facing(Flat(move)));
    // Comes after the turn along the move so that aiming wins: the marker then sidesteps while it
    // faces where the camera looks.
    if (aiming && Flat(cam->Forward()) != kZero) Host().SetRotation(Facing(Flat(cam->Forward())));
}

void DummyPlayer::RPGStep() {
    inputManager->SetInputPreset(InputPreset::RPG);
    if (const auto waypoint = inputManager->TryGetInput<Vec3>(InputType::WaypointPos)) targetPos = *waypoint;
    const Vec3 toTarget = targetPos - Host().Position();
    if (LengthSquared(toTarget) <= kArrivedSquared) return;
    if (Flat(toTarget) != kZero) Host().SetRotation(Facing(Flat(toTarget)));
    // The speed is in proportion to the distance, so the marker slows as it arrives.
    Host().Move(toTarget * Time::Delta());
}

DESCRIBE(RTSProjector) {
    FIELDS(AnimTimeout, Distance, FovMax, FovMin);
    STATE(timeout);
    METHODS(Enable, Disable);
}

Ref<RTSProjector> RTSProjector::Instance() { return Service<RTSProjector>::Registered(); }

void RTSProjector::OnCreate() {
    Service<RTSProjector>::Register(this);
    projector = FindInChildren<MeshView>();
    // SetFieldOfView multiplies from this scale each time; working from the current one would let
    // the pulses pile up.
    if (projector) ringScale = projector->Host().LocalScale();
}

void RTSProjector::Enable() {
    if (projector) projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    if (projector) projector->SetEnabled(false);
}

// Each call restarts the pulses, so FollowEnemy, which calls this at every step, keeps them from
// running out while the enemy is followed.
void RTSProjector::Project(Vec3 position, Color color) {
    if (!projector) return;
    projector->OwnMaterial().Color = color;
    projector->OwnMaterial().Emission = color;
    Enable();
    SetFieldOfView(FovMax);
    timeout = AnimTimeout;
    Host().SetPosition(position + kUp * Distance);
}

void RTSProjector::OnFrame() {
    timeout -= Time::Delta();
    if (timeout <= 0) return SetFieldOfView(FovMax);
    // Two shrinking pulses.
    const float t = timeout / AnimTimeout;
    // With the defaults, timeout 0.5 gives f 0.5 and 40 degrees, 0.375 gives f 0.25 and 30
    // degrees, and just above 0.25 the cone nears 20. At 0.25 f jumps back to 0.5, and the second
    // pulse starts from 40.
    const float f = t > 0.5f ? t - 0.5f : t;
    SetFieldOfView(FovMin + 2 * f * (FovMax - FovMin));
}

void RTSProjector::SetFieldOfView(float degrees) {
    if (!projector) return;
    // As placed, the ring spans a metre; it lies `Distance` below the marker.
    const float across = 2 * Distance * std::tan(Radians(degrees) / 2);
    // With the default Distance of 3, 40 degrees make the ring about 2.18 m wide and 20 degrees
    // about 1.06 m.
    projector->Host().SetLocalScale(ringScale * Vec3(across, 1, across));
}

DESCRIBE(AIController) {
    FIELDS(AttackDistance, TargetChangeTolerance, TargetLookOffset);
    STATE(targetPos, enemyTarget, attackEnemy, stickMove);
    METHODS(Activate);
}

void AIController::OnCreate() {
    agent = Find<PathAgent>();
    if (agent) agent->SetEnabled(true);
    animController = Find<Character::AnimationController>();
    inputManager = InputManager::Instance();
    human = Find<Character::Human>();
    targetPos = Host().Position();
}

void AIController::Activate(bool status) {
    SetEnabled(status);
    if (agent) agent->SetEnabled(status);
    // SetTarget measures its tolerance from here, so the next target counts only if it lies far
    // enough from where the character stands.
    targetPos = Host().Position();
}

bool AIController::Steers() const {
    const auto hub = InputManager::Instance();
    return Enabled() && Host().ActiveInScene() && hub && hub->GetInputPresetCurrent() &&
           TopDown(hub->GetInputPresetCurrent()->PresetType());
}

// Only gathers the target; the body moves in OnStep. Remote and dead characters take no input
// here, though OnStep still feeds their animation.
void AIController::OnFrame() {
    if (Steers() && human && !human->Remote && !human->IsDead()) ReadInput();
}

// The body moves by physics steps, as the character's own steering moves it.
void AIController::OnStep() {
    if (!Steers() || !human || !animController) return;
    // The character's own steering puts the agent away whenever it steers.
    if (agent && !agent->Enabled()) agent->SetEnabled(true);
    // Must come before Walk: it sets attackEnemy for this step and drops a dead or removed enemy,
    // so Walk and Strike can use enemyTarget unchecked while attackEnemy is true.
    FollowEnemy();
    const auto [move, look] = Walk();
    const bool reset = inputManager->GetInput(InputType::Reset, false);
    if (reset) {
        CameraManager::Instance()->ResetCameraMode();
        human->Resurrect();
    }
    const bool fighting = attackEnemy && agent && agent->HasPath();
    if (fighting) human->Aim(true);
    // Runs whether fighting or not, as the animation takes the attack state at every step.
    const AttackState attack = human->UpdateAttackState(fighting);
    if (fighting && attack.CanAttack) Strike();
    animController->Move({.camMove = move,
                          .inputMove = Vec3(move.x, move.z, 0),
                          .lookPos = look,
                          .die = human->IsDead(),
                          .reset = reset,
                          .smoothAimRotation = true,
                          .AttackState = attack});
}

void AIController::ReadInput() {
    if (const auto waypoint = inputManager->TryGetInput<Vec3>(InputType::WaypointPos)) {
        // Both this and stickMove are set before SetTarget, which reads them to decide whether to
        // show the white ring.
        enemyTarget = EntityManager::Instance()->Find(*waypoint, kEnemyPickRadius, "Player");
        stickMove = false;
        return SetTarget(*waypoint);
    }
    const auto stick = inputManager->TryGetInput<Vec2>(InputType::Move);
    if (inputManager->GetInputPresetCurrent()->PresetType() != InputPreset::RPG || !stick) return;
    const Ref<Object> view = CameraManager::Instance()->ViewCamera->Host();
    const Vec3 along = Normalized(Flat(view->Forward())) * stick->y + view->Right() * stick->x;
    stickMove = true;
    // The stick becomes a point to walk to: half stick forward aims 5 m ahead, and a centred stick
    // aims at the character's own place, which ends the walk.
    SetTarget(Host().Position() + along * kStickReach);
}

void AIController::SetTarget(Vec3 target) {
    // A held stick pushes its point along with the character, so with the default tolerance a new
    // path is asked for about once a metre and not in each frame.
    if (Distance(target, targetPos) <= TargetChangeTolerance) return;
    targetPos = target;
    if (agent) agent->SetDestination(target);
    const auto marker = RTSProjector::Instance();
    if (!enemyTarget && !stickMove && marker) marker->Project(target, kWaypointColor);
}

void AIController::FollowEnemy() {
    attackEnemy = false;
    if (!enemyTarget) return;
    if (enemyTarget->Removed() || enemyTarget->IsDead()) {
        enemyTarget = nullptr;
        // Without a path Walk returns no move, so the character stops instead of heading for the
        // place of the lost enemy.
        if (agent) agent->ClearPath();
        return;
    }
    const Vec3 enemy = enemyTarget->Host().Position();
    if (const auto marker = RTSProjector::Instance()) marker->Project(enemy, kEnemyColor);
    // Bypasses SetTarget and its tolerance, so the path keeps up with an enemy that moves by small
    // steps.
    if (agent) agent->SetDestination(enemy);
    attackEnemy = LengthSquared(enemy - Host().Position()) < AttackDistance * AttackDistance;
}

std::pair<Vec3, Vec3> AIController::Walk() {
    const Vec3 position = Host().Position();
    const Vec3 rest = position + Host().Forward() + kUp * TargetLookOffset;
    if (!agent || !agent->HasPath()) return {kZero, rest};
    if (attackEnemy) {
        agent->SetStopped(true);
        return {kZero, enemyTarget->Host().Position() + kUp * kEnemyLookHeight};
    }
    if (Distance(position, agent->Destination()) <= kArrived) return {kZero, rest};
    // The steering point jumps at the corners of a path, and the filter softens the turn.
    // Normalising afterwards drops the distance, so a corner 4 m away and one 2 m away give the
    // same pace.
    velocityFilter.AddSample(Vec2(agent->SteeringTarget().x - position.x, agent->SteeringTarget().z - position.z));
    const Vec2 smoothed = velocityFilter.GetValue();
    const Vec3 direction = Normalized(Vec3(smoothed.x, 0, smoothed.y));
    return {direction, position + direction + kUp * TargetLookOffset};
}

void AIController::Strike() {
    if (human->GetWeaponType() == Weapons::WeaponArchetype::Melee) return human->Attack();
    human->Attack(enemyTarget);
    human->AttackWithWeapon();
}

REGISTER_TYPE(TestCustomInput);

void TestCustomInput::OnFrame() {
    const auto hub = InputManager::Instance();
    if (!hub) return;
    hub->ResetInputArray();
    const auto custom = hub->GetInputPresetCurrent().As<Character::CustomInput>();
    if (!custom) return;
    custom->OnZoom(Character::InputWrapper::GetAxis("Mouse ScrollWheel"));
    if (Keys::Released("Mouse1")) {
        if (const auto point = Character::GameInput::FindWaypointPosition(Mouse::Position()))
            custom->OnWaypoint(*point);
    }
    // A press pans for as long as it is held and sets its waypoint only on release, so the end of
    // a drag sets one too.
    if (Keys::Held("Mouse1")) custom->OnPan(Mouse::Position());
}

DESCRIBE(SpawnDespawn) {
    FIELDS(Character, current, position);
    METHODS(Spawn, Despawn);
}

void SpawnDespawn::Spawn() {
    if (!Character) return;
    // Uses the place that Despawn saved, or the field as set if nothing was taken out before. The
    // old rotation is not carried over.
    current = Character->Copy(position, Quat());
    if (!current) return;
    const auto director = CameraManager::Instance();
    if (!director) return;
    // Despawn leaves the director without a mode, so the mode is reset here, once the new body is
    // the target.
    director->SetCameraTarget(current);
    director->ResetCameraMode();
}

void SpawnDespawn::Despawn() {
    if (current) {
        position = current->Position();
        current->Destroy();
        current = nullptr;
    }
    if (const auto director = CameraManager::Instance()) director->SetMode(Ref<Character::CameraMode>());
}

}  // namespace Game::Demo

// Super flight and gliding.

#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/missions/progression/stats_manager.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr float kFlightDrag = 1;
constexpr float kStickDeadZone = 0.1f;
constexpr float kRiseFromWaterRate = 2;
constexpr float kSidewaysSpeedShare = 0.5f;
// Lifts the start of the probe, so that the ray does not begin level with the ground that the hero
// stands on.
constexpr float kGlideProbeLiftMetres = 0.1f;
constexpr Vec3 kUprightCenter{0, 1, 0};
constexpr Vec3 kProneCenter{0, 0.55f, 0};

// Each axis is tested alone: (0.08, 0.08) is no push, though (0.1, 0) is.
bool IsPushed(Vec3 stick) { return std::abs(stick.x) >= kStickDeadZone || std::abs(stick.y) >= kStickDeadZone; }

}  // namespace

// Speeds are worked out from the defaults, not from their last values, so repeated calls do not
// compound an upgrade. A default of 20 and an upgrade of 1.5 give 30 forwards and 15 sideways or
// backwards.
void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    player->stats->Init();
    meleeWeaponAttackSpeedMultipler = player->stats->GetPlayerStat(Stats::StatsList::MeleeWeaponAttackSpeed);
    const float upgrade = player->stats->GetPlayerStat(Stats::StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * upgrade;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed * kSidewaysSpeedShare;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * upgrade;
}

// Compares the player's wish with `IsSuperFlying`, so that the start and stop steps run once per
// change. Gliding is switched off in every flying step, because the two modes steer differently.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) return;
    if (player->IsFlying()) {
        SetGliding(false);
        if (!IsSuperFlying) StartSuperFlying();
    } else if (IsSuperFlying) {
        StopSuperFlying();
    }
}

void AnimationController::StartSuperFlying() {
    player->AbortMoveToCar();
    rbody->Drag = kFlightDrag;
    if (RDCollInvulOnFly) HoldImmunity(raisedCollisionImmunity, true, &Human::SetRDCollInvul);
    if (RDExpInvulOnFly) HoldImmunity(raisedExplosionImmunity, true, &Human::SetRDExpInvul);
    SwitchButtonsState();
    IsSuperFlying = true;
    StartSuperFlyEvent();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    EndFlightImmunities();
    SwitchButtonsState();
    IsSuperFlying = false;
    StopSuperFlyEvent();
    // A sprint may leave the hero pitched, so he is set upright along with his capsule.
    KeepOnlyYaw();
    SetCapsuleToVertical();
}

// The flag remembers that this controller raised the immunity. Releasing one that was not raised
// here calls no setter, so an immunity granted elsewhere is left alone.
void AnimationController::HoldImmunity(bool& raised, bool hold, void (Human::*set)(bool)) {
    if (std::exchange(raised, hold) != hold) ((*player).*set)(hold);
}

void AnimationController::EndFlightImmunities() {
    HoldImmunity(raisedCollisionImmunity, false, &Human::SetRDCollInvul);
    HoldImmunity(raisedExplosionImmunity, false, &Human::SetRDExpInvul);
}

// Switching the option off ends a held immunity at once. Switching it on takes effect at the next
// StartSuperFlying.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    if (!status) HoldImmunity(raisedCollisionImmunity, false, &Human::SetRDCollInvul);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status) HoldImmunity(raisedExplosionImmunity, false, &Human::SetRDExpInvul);
}

void AnimationController::SwitchButtonsState() {
    // Switches that come within the cooldown are dropped, not queued.
    if (Time::Now() - FlyInputsCDstart < FlyInputsCD) return;
    for (const Ref<Object> button : FlyInputs) button->SetActive(!button->Active());
    FlyInputsCDstart = Time::Now();
}

void AnimationController::AutoResetButtonsState() {
    // The first button stands for the whole list, and the test for an empty list must come before
    // front(). Once the cooldown is over, buttons that a switch turned off come back, in flight or
    // not.
    if (FlyInputs.empty() || FlyInputs.front()->Active() || Time::Now() - FlyInputsCDstart < FlyInputsCD) return;
    for (const Ref<Object> button : FlyInputs) button->SetActive(true);
}

void AnimationController::SetCapsuleToVertical() {
    if (!capsule || capsule->Axis() == CapsuleAxis::Y) return;
    capsule->SetAxis(CapsuleAxis::Y);
    capsule->SetCenter(kUprightCenter);
}

void AnimationController::SetCapsuleToHorizontal() {
    capsule->SetAxis(CapsuleAxis::Z);
    capsule->SetCenter(kProneCenter);
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->Drag = defaultDrag;
}

// Clearing the normal would end the near-wall state at once; the flag stretches it over one more
// call of SuperFlyMovement.
void AnimationController::ResetCollisionNormal() {
    collisionNormal = kZero;
    resetNearWalls = true;
}

bool AnimationController::HitsObstacleInFlight(const Collision& collision) const {
    return IsSuperFlying && collision.object &&
           LayerMask::Of({"SimpleStaticObject", "ComplexStaticObject"}).Has(collision.object->Layer());
}

Vec3 AnimationController::FlightAngles() const {
    const Vec3 look = LocalLook();
    Vec3 turn;
    // A sprint steers only the pitch, negated because an upward look needs a negative angle.
    // Otherwise only the yaw turns, and only while the stick is pushed or the hero aims, so the
    // camera can circle a hovering hero.
    if (input.sprint) {
        turn.x = -AimTurn(std::atan2(look.y, look.z));
    } else if (IsPushed(input.inputMove) || input.AttackState.Aim) {
        turn.y = AimTurn(std::atan2(look.x, look.z));
    }
    const Vec3 angles = ToEuler(Host().Rotation() * FromEuler(turn));
    // The pitch is taken as a difference from zero because SuperFlyMovement caps it with a min,
    // and an angle just short of a full turn would compare wrongly. Roll is dropped.
    return {AngleDifference(0, angles.x), angles.y, 0};
}

void AnimationController::SuperFlyMovement() {
    rbody->UseGravity = false;
    // The exchange stands first, so the flag is used up even when a normal is set.
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != kZero;
    turnAnimMult = flyNearWalls ? -1 : 1;

    const bool pushesForward = input.inputMove.y > 0;
    const bool nearSurface = AnimOnGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    Vec3 course = cameraTransform->Forward();
    Vec3 angles = FlightAngles();
    if (nearSurface) {
        // Limits how far the nose may dip, and keeps a forward course from leading down into the
        // ground or the water.
        angles.x = std::min(angles.x, MaxAngleNearTheGround);
        if (pushesForward) course.y = std::max(course.y, 0.0f);
    }
    if (SurfaceSensor->InWater()) {
        const Vec3 position = Host().Position();
        // Closes a share of the gap in each step: 4% at 0.02 s, so he surfaces smoothly.
        Host().SetPosition(WithY(
            position, Lerp(position.y, SurfaceSensor->CurrWaterSurfaceHeight(), kRiseFromWaterRate * Time::Delta())));
    }
    // Bends the course only when it leads into the obstacle. With no contact the normal is zero,
    // the dot product is 0 and the course stays as it is.
    if (pushesForward && Dot(course, collisionNormal) < 0) course = Normalized(Across(course, collisionNormal));

    if (input.sprint) {
        // Beside a wall the pose is kept, so that a sprint does not turn the body into it.
        if (!flyNearWalls) Host().SetEuler(angles);
        SetCapsuleToHorizontal();
    } else {
        // The target holds yaw only, so slowing down from a sprint also rights the hero.
        Host().SetRotation(Lerp(Host().Rotation(), FromEuler(0, angles.y, 0), Time::Delta() * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }

    // Without a push the velocity is not set, and the drag from StartSuperFlying slows him down.
    if (!IsPushed(input.inputMove)) return;
    if (input.sprint) {
        // In the open a sprint follows the nose. Near a surface it takes the course that was
        // levelled above.
        rbody->SetVelocity((nearSurface ? course : Host().Forward()) * forwardAmount * SuperFlySprintSpeed);
    } else {
        const float speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        rbody->SetVelocity(course * forwardAmount * speed +
                           cameraTransform->Right() * strafeAmount * SuperFlyStrafeSpeed);
    }
}

void AnimationController::SetGliding(bool on) {
    // The camera changes only with the state, but the velocity is set anew in each call while
    // gliding. Horizontal speed therefore cannot build up, and the fall speed is kept.
    if (std::exchange(IsGliding, on) != on) on ? SwitchToFlyCamera(false) : LeaveFlyCamera();
    if (on)
        velocity = WithY(Normalized(Flat(Host().Forward())) * superheroAirSpeed + input.camMove * superheroFastAirSpeed,
                         velocity.y);
}

bool AnimationController::EnoughHeightForGlide() const {
    const Ray down{Host().Position() + kUp * kGlideProbeLiftMetres, kDown};
    // The height matters only for starting a glide; one that is under way goes on below that
    // height.
    return IsGliding || !Physics::CastRay(down, MinHeightForGlide, advancedSettings.GroundLayerMask, Triggers::Skip);
}

void AnimationController::SwitchToFlyCamera(bool fast) {
    flyCameraEnabled = true;
    if (const auto director = CameraManager::Instance()) director->SetMode(Modes::Type::Fly, fast);
}

void AnimationController::LeaveFlyCamera() {
    flyCameraEnabled = false;
    const auto director = CameraManager::Instance();
    if (!director) return;
    const auto mode = director->SetMode(director->ActivateModeOnStart);
    // SetHasWall speaks to the camera only on a change, so a wall found while the fly mode was on
    // has to be announced again to the restored mode.
    if (hasWall) mode->SetCameraConfigMode("WallClimb");
}

}  // namespace Game::Character

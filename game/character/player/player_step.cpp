/*
 * Drives the player through one physics step. OnStep first applies what can hurt him, the height
 * limit and drowning, then reads the inputs once into `inputs`, lets stamina change them, and
 * turns them into `move`, an attack and finally one call to the animation controller. The stages
 * share `inputs`, `move` and `attackState`, so their order matters. Several early returns end the
 * step when something else has control of the body.
 */
#include "engine/audio/speaker.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/devtools/demos/demo_characters.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kWalkFactor = 0.5f;
/// Metres.
constexpr float kLookDistance = 100;
/// How much the wind's pitch rises at the height limit.
constexpr float kPitchAtHeightLimit = 0.75f;

bool Held(InputType slot) { return InputManager::Instance()->GetInput(slot, false); }

}  // namespace

void Player::OnStep() {
    Human::OnStep();
    // A hero in the middle of a transformation skips everything below, the height and drowning
    // damage included.
    if (Transformer && Transformer->transformating) return;
    EnforceHeightLimit();
    // Must come before DrowningCheck, which reads the IsSwiming set here.
    Swim();
    DrowningCheck();
    // A hit above may have laid the body down, and the ragdoll has the camera now.
    if (Remote || !Live()) return;
    // In a demo scene's views from above, a click-to-move controller steers the hero instead.
    if (const auto pilot = Find<Demo::AIController>(); pilot && pilot->Steers()) return;

    ReadInputs();
    // Has to stay between reading and steering: it may clear `inputs.sprint` or set
    // `inputs.moveInput.y` to 1, and SteerByCamera builds `move` from that.
    UpdateStamina();
    Health->DoFixedUpdate();
    MoveToCar ? WalkToVehicle() : SteerByCamera();
    // The walk may have ended in the seat.
    if (!Live()) return;
    Footsteps();
    LimitMove();
    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    if (inputs.reset) {
        CameraManager::Instance()->ResetCameraMode();
        Resurrect();
    }
    UseWeapon();
    UpdateMoveState();
    DriveAnimation();
}

bool Player::ToHighToFly() const { return IsFlying() && Host().Position().y > animController->MaxHigh; }

void Player::EnforceHeightLimit() {
    const bool tooHigh = ToHighToFly();
    // Scaled by the step's length, so the damage adds up to OverHighDamagePerTic for each second
    // spent above the limit.
    if (tooHigh) OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Step(), kZero, kZero);
    const auto indicator = UI::DangerIndicator::Instance();
    if (indicator) tooHigh ? indicator->Activate("You are too hight. Сome down!") : indicator->Deactivate();
}

void Player::ReadInputs() {
    // The whole struct is replaced, so whatever a later stage writes into `inputs` lasts for this
    // step only.
    inputs = {.moveInput = InputManager::Instance()->GetInput(InputType::Move, Vec2()),
              .crouch = Held(InputType::Crouch),
              .sprint = Held(InputType::Sprint),
              .reset = Held(InputType::Reset),
              .jump = Held(InputType::Jump),
              .shootRope = Held(InputType::ShootRope),
              .fly = Held(InputType::Fly)};
}

void Player::SteerByCamera() {
    // In flight the hero follows the camera up and down. On the ground the vertical part is
    // removed and the rest normalized, so looking steeply down does not slow the walk.
    const Vec3 camForward = IsFlying() ? cam->Forward() : Normalized(Flat(cam->Forward()));
    move = inputs.moveInput.y * camForward + inputs.moveInput.x * cam->Right();
    MoveToCarTimer = 0;
    DisableAgent();
}

// Limiting the length stops diagonals from being faster: an input of (1, 1) is about 1.41 long and
// is cut to 1. The Walk button reverses the default: with WalkByDefault false, holding it halves
// the pace; with it true, holding it gives the full pace.
void Player::LimitMove() { move = LimitLength(move, 1) * (Held(InputType::Walk) == WalkByDefault ? 1 : kWalkFactor); }

Vec3 Player::LookVector() const {
    const Vec3 forward = Host().Forward();
    if (!cam) return forward;
    // A camera that looks back at the hero is mirrored to his front, so he does not aim behind
    // himself. With forward (0, 0, 1), a view of (0.6, 0, -0.8) becomes (0.6, 0, 0.8).
    return Dot(cam->Forward(), forward) >= 0 ? cam->Forward() : Reflect(cam->Forward(), forward);
}

bool Player::WantsToAim() const {
    return Held(InputType::Aim) && !Dead && !inputs.shootRope && (animController->AnimOnGround || IsFlying()) &&
           GetWeaponType() == Weapons::WeaponArchetype::Ranged;
}

void Player::UseWeapon() {
    const bool attack = Held(InputType::Fire) && !Dead && animController->CanShootInCurrentState();
    const auto aiming = TargetManager::Instance();
    // Under auto-aim the crosshair moves and takes colour only while there is a target and no
    // attack is under way.
    if (aiming && aiming->UseAutoAim) aiming->MoveCrosshair = aiming->ColorCrosshair = !attack && aiming->AutoAimTarget;
    if (!UpdateAttackState(attack).CanAttack) return;
    attackState.RangedAttackState == RangedAttackState::Shoot ? Shoot() : Attack();
}

void Player::Shoot() {
    const auto aiming = TargetManager::Instance();
    // The choices go from most to least certain: an entity that auto-aim already expects to hit,
    // then the direction to the current target, then simply where the hero looks.
    if (aiming->UseAutoAim && aiming->AutoAniHitEntity) {
        Attack(aiming->AutoAniHitEntity);
    } else if (aiming->AutoAimTarget) {
        // From where the shot leaves the gun to the point that the crosshair takes on the target. The gun is held off
        // the hero's middle, so a line from his feet to the target's would run beside someone slim.
        const auto gun = weaponController->currentWeapon.As<Weapons::RangedWeapon>();
        const Vec3 point = aiming->AutoAimTarget->Position() + aiming->TargetLocalOffset();
        Attack(point - (gun ? gun->AimedShotOrigin(*this) : Host().Position()));
    } else {
        Attack(LookVector());
    }
    AttackWithWeapon();
}

void Player::DriveAnimation() {
    // While walking to a vehicle, riding or swimming, the animation is given a state with no aim
    // and no attack, whatever UseWeapon left in it.
    if (MoveToCar || PlayerInteractionsManager::Instance()->inVehicle || IsSwiming) {
        attackState.Aim = attackState.CanAttack = false;
        attackState.MeleeAttackState = MeleeAttackState::None;
        attackState.RangedAttackState = RangedAttackState::None;
    }
    animController->Move({.camMove = move,
                          .inputMove = Vec3(inputs.moveInput, 0),
                          .lookPos = Host().Position() + LookVector() * kLookDistance,
                          .crouch = state == MoveState::Crouch,
                          .jump = inputs.jump && !MoveToCar,
                          .die = Dead,
                          .reset = inputs.reset,
                          .sprint = inputs.sprint && !MoveToCar,
                          .shootRope = inputs.shootRope,
                          .fly = IsFlying(),
                          .AttackState = attackState});
}

void Player::Footsteps() {
    if (IsFlying()) return PlayFlightSound();
    // The exchange makes this run once, on the first step after a flight. The flight loop shares
    // the audio source with other sounds, so its pitch and volume must be put back before ordinary
    // footsteps play.
    if (std::exchange(FlyingSound, false)) {
        audioSource->Stop();
        audioSource->Pitch = 1;
        audioSource->Volume = SoundManager::instance().GetSoundValue();
    }
    Human::Footsteps();
}

void Player::PlayFlightSound() {
    // A new clip is picked only when the last one has ended, while pitch and volume below follow
    // the flight on each step.
    if (!audioSource->Playing()) {
        audioSource->SetClip(Random().Pick(PlayerManager::Instance()->DefaulPlayer->FlySounds));
        audioSource->Play();
    }
    FlyingSound = true;
    const float pace =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Squared below, so height is hardly heard near the ground. At pace 1 and half the limit, the
    // pitch is 1 + 0.75 * 0.25 = 1.1875 and the volume 1.25 times the sound setting.
    const float height = Host().Position().y / animController->MaxHigh;
    audioSource->Pitch = pace + kPitchAtHeightLimit * height * height;
    audioSource->Volume = (pace + height * height) * SoundManager::instance().GetSoundValue();
}

}  // namespace Game::Character

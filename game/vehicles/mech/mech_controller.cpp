/*
 * Drives walking machines from the stick and buttons, with sounds that match the gait. Init stands
 * the machine up, OnStep passes the inputs to the animation controller, and DeInit sits it down
 * before the base class lets go. Footsteps is the hook by which the variant with turn buttons adds
 * its own sounds. The variant that follows the ground finds the surface in OnStep and leans
 * towards it in OnFrame.
 */
#include "game/vehicles/mech/mech_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/mech/drivable_mech.hpp"
#include "game/vehicles/mech/mech_animation_controller.hpp"

using namespace engine;

namespace Game::Mech {
namespace {

/// Stick lengths and shares: turning on the spot, a stick pushed into a corner, and the least that moves.
constexpr float kSpotTurnForward = 0.45f;
constexpr float kSpotTurnSide = 0.75f;
constexpr float kSpotTurnFactor = 1.2f;
// A full push along one axis has length 1 and a full diagonal 1.41, so only a stick well into a
// corner gets this far.
constexpr float kCornerLength = 1.25f;
constexpr float kCornerFactor = 0.7f;
constexpr float kLeastMove = 0.2f;
/// The stick length, with its factor, at which the steps reach their top pitch.
constexpr float kFullStepStick = 1.2f;
/// Per second.
constexpr float kSettleRate = 5;

}  // namespace

DESCRIBE(MechInputs) { FIELDS(camMove, move, lookPos, right90, left90, rotate180, fire); }

DESCRIBE(MechController) {
    FIELDS(GroundMask, FootStepsClip, IdleClip, StadUp, SitDown, IdlePitch, minMovePitch, maxMovePitch);
    STATE(timerForSpecialSound, inputs);
    GETTERS(Inputs);
}

void MechController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    drivableMech = drivableVehicle.Host().Find<DrivableMech>();
    inputManager = Character::InputManager::Instance();
    animationController = FindInParents<MechAnimationController>();
    if (!animationController) return;
    animationController->SetEnabled(true);
    animationController->StandUp();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Host().Position(), StadUp);
}

void MechController::OnStep() {
    if (!IsInitialized) return;
    if (drivableMech->DeepInWater) Character::PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    // This runs before the inputs are read, so the sound follows the stick of the previous step.
    Footsteps();
    inputs.move = inputManager->GetInput<Vec2>(Character::InputType::Move, Vec2{});
    inputs.fire = Controls::GetButton("Fire");
    inputs.right90 = Controls::GetButton("TurnRight");
    inputs.left90 = Controls::GetButton("TurnLeft");
    if (animationController) animationController->Move(inputs);
}

void MechController::Footsteps() {
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Delta();
        return;
    }
    if (!EngineAudioSource) return;
    const Vec2 move = inputs.move;
    float factor = Length(move) < kCornerLength ? 1 : kCornerFactor;
    if (std::abs(move.y) <= kSpotTurnForward && std::abs(move.x) >= kSpotTurnSide) factor = kSpotTurnFactor;
    if (std::abs(move.y) > kLeastMove || std::abs(move.x) > kLeastMove) {
        // With the default pitches, a stick straight ahead gives 0.4 + 1 * 0.8 / 1.2 = 1.07. A
        // full diagonal gives 0.4 + 1.41 * 0.7 * 0.8 / 1.2 = 1.06, so corners sound no faster. A
        // full turn on the spot gets factor 1.2 and reaches the top pitch, 1.2.
        const float pitch = minMovePitch + Length(move) * factor * (maxMovePitch - minMovePitch) / kFullStepStick;
        if (EngineAudioSource->Clip() != FootStepsClip) EngineAudioSource->SetClip(FootStepsClip);
        EngineAudioSource->Pitch = pitch;
        if (!EngineAudioSource->Playing()) EngineAudioSource->PlayAfter(std::max(0.0f, pitch));
    } else if (animationController && animationController->Enabled() && animationController->Host().ActiveInScene()) {
        if (EngineAudioSource->Clip() != IdleClip) EngineAudioSource->SetClip(IdleClip);
        EngineAudioSource->Pitch = IdlePitch;
        if (!EngineAudioSource->Playing()) EngineAudioSource->PlayAfter(IdlePitch);
    }
}

void MechController::PlaySpecial(Ref<Sound> clip) {
    if (!EngineAudioSource || !clip) return;
    EngineAudioSource->SetClip(clip);
    // At pitch 1 the clip lasts exactly its Seconds, which the timer below relies on; at 0.8 a
    // clip of 2 s would take 2.5 s.
    EngineAudioSource->Pitch = 1;
    EngineAudioSource->Play();
    timerForSpecialSound = clip->Seconds();
}

void MechController::DeInit(std::function<void()> callbackAfterDeInit) {
    // The zeroed stick goes through Move first, so that the animator no longer walks or turns when
    // Down is raised.
    inputs.move = {};
    if (animationController) {
        animationController->Move(inputs);
        animationController->Down();
    }
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Host().Position(), SitDown);
    VehicleController::DeInit(callbackAfterDeInit);
}

DESCRIBE(MechBigfootController) { FIELDS(toSideRotation, toBackRotation); }

void MechBigfootController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    MechControlPanel::Instance()->EnableToSideRotationButtons();
}

// The special sounds come before the base call, which then sees their timer and keeps the steps
// quiet. The timer test stops a held button from restarting the sound on each step; once the sound
// has ended, a button still held plays it again.
void MechBigfootController::Footsteps() {
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0) PlaySpecial(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0) PlaySpecial(toBackRotation);
    MechController::Footsteps();
}

DESCRIBE(MechSpiderController) { STATE(targetRotation, groundNormal); }

void MechSpiderController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    cameraTransform = Character::CameraManager::Instance()->ViewCamera->Host();
    targetRotation = MainRigidbody->Host().Rotation();
}

void MechSpiderController::OnStep() {
    MechController::OnStep();
    // Checked again because the base step may have put the driver out in deep water.
    if (!IsInitialized) return;
    const Object& body = MainRigidbody->Host();
    // The ray leaves along the body's own down axis, so it still meets the surface when the
    // machine stands on a slope. With no hit within 2, the machine levels itself.
    const auto ground = Physics::CastRay({body.Position(), -body.Up()}, RayDistance, GroundMask, Triggers::Skip);
    groundNormal = ground ? ground->normal : kUp;
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized) return;
    // Only the tilt settles: the heading is the clips', which turn it in the same frame.
    Object& body = MainRigidbody->Host();
    // The turn from the body's up axis to the normal is applied on top of the current rotation,
    // which leaves the heading alone. A frame of 0.02 s covers 5 * 0.02 = 10% of the remaining
    // tilt, so a sudden edge does not jerk the body.
    targetRotation = TurnBetween(body.Up(), groundNormal) * body.Rotation();
    body.SetRotation(Lerp(body.Rotation(), targetRotation, kSettleRate * Time::Delta()));
    // CameraOffset is negative, so the point to face lies 100 behind the camera.
    if (drivableMech->rotatedPart)
        drivableMech->rotatedPart->Face(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
}

}  // namespace Game::Mech

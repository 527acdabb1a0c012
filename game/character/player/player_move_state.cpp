/*
 * Chooses the hero's move state on an update and makes the camera, control panel, sprint shake and
 * aiming follow it. UpdateMoveState takes the new state from NextMoveState, compares it with the
 * last one and applies what differs. Input for sprinting, aiming or crouching takes precedence
 * over `defMoveState`, the state to fall back on, which ToggleFlight switches between Default and
 * Fly.
 */
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_setuper.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kSecondsBetweenFlightToggles = 0.3f;

void SelectCameraSet(const std::string& set) {
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(set);
}

}  // namespace

void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::UpdateMoveState() {
    // NextMoveState runs before the exchange stores its result, so inside it `state` is still the
    // old state.
    const MoveState previous = std::exchange(state, NextMoveState());
    ConfigureCameraNearWalls();
    if (state != previous) {
        // Other states keep the sub-panel that is already up: going from Fly to FlySprint leaves 1
        // in place.
        if (state == MoveState::Fly || state == MoveState::Default)
            Controls::SetControlsSubPanel(ControlsType::Character, state == MoveState::Fly ? 1 : 0);
        if (state == MoveState::Sprint || previous == MoveState::Sprint) SetSprintShake(state == MoveState::Sprint);
        ConfigureCameraForState();
    }
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackState.Aim);
}

MoveState Player::NextMoveState() {
    if (!needToSwitchDefMoveState) {
        if (inputs.sprint && !inputs.fly) {
            if (IsFlying()) return MoveState::FlySprint;
            return animController->AnimOnGround ? MoveState::Sprint : MoveState::Default;
        }
        if (attackState.Aim || WantsToAim()) return IsFlying() ? MoveState::FlyAim : MoveState::Aim;
        if (inputs.crouch) return MoveState::Crouch;
    }
    if (inputs.fly && animController->UseSuperFly && animController->CanStartSuperFly()) {
        ToggleFlight();
        return state;
    }
    needToSwitchDefMoveState = false;
    return defMoveState;
}

void Player::ToggleFlight() {
    // While the fly input stays on, a toggle is asked for at each update: one 0.1 s after the last
    // is dropped, one after 0.4 s goes through.
    if (Time::Now() - moveStateSwitchTime <= kSecondsBetweenFlightToggles) return;
    if (IsFlying()) {
        ResetMoveState();
    } else {
        defMoveState = MoveState::Fly;
    }
    // Until NextMoveState has taken up the new default, sprint, aim and crouch are passed over, so
    // holding one of them cannot hide the switch.
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
}

void Player::ConfigureCameraNearWalls() {
    // Goes on only when the flag flips, so the set is not selected again at each update.
    if (nearWalls == animController->FlyNearWalls()) return;
    nearWalls = !nearWalls;
    if (nearWalls) return SelectCameraSet("SuperFlyNearWalls");
    SelectCameraSet(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
}

void Player::ConfigureCameraForState() const {
    switch (state) {
        case MoveState::Default: return SelectCameraSet(Find<PlayerSetuperHelper>()->CameraConfig);
        case MoveState::Crouch: return SelectCameraSet("Crouch");
        case MoveState::Sprint: return SelectCameraSet("Sprint");
        case MoveState::Fly: return SelectCameraSet("SuperFly");
        case MoveState::FlySprint: return SelectCameraSet("SuperFlySprint");
        case MoveState::Aim:
        case MoveState::FlyAim:
            // By the weapon, not by its attack: aiming may begin before the first shot.
            if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) return SelectCameraSet("Aim");
            // Aiming with neither a ranged weapon nor a melee attack under way leaves the current
            // set.
            if (attackState.MeleeAttackState != MeleeAttackState::None) SelectCameraSet("MeleeAim");
    }
}

void Player::SetSprintShake(bool shaking) {
    const auto shake = CameraEffects::EffectManager::Instance()->Create<CameraEffects::SprintShake>();
    if (!shaking) return shake->Stop();
    shake->Loop = true;
    shake->Play();
}

}  // namespace Game::Character

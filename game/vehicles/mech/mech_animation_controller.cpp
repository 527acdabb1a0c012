/*
 * Feeds stick and buttons to the animator and moves the body by what its clips report. Move sets
 * the parameters, the clips play, and OnRootMotion turns their movement into the body's velocity
 * and heading. StandUp and Down bracket a drive by switching the animator on and, after a delay,
 * off.
 */
#include "game/vehicles/mech/mech_animation_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/vehicles/mech/drivable_mech.hpp"
#include "game/vehicles/mech/mech_controller.hpp"
#include "game/vehicles/mech/mech_gun_controller.hpp"

using namespace engine;

namespace Game::Mech {
namespace {

/// The least stick that counts as moving.
constexpr float kStill = 0.1f;

}  // namespace

DESCRIBE(MechAnimationController) {
    FIELDS(isSpider);
    STATE(makeShoot, buttonsAvailableForUse);
    GETTERS(MakesShoot);
    METHODS(StandUp, Down);
}

void MechAnimationController::OnCreate() {
    animator = Find<Animator>();
    if (!animator) animator = FindInChildren<Animator>();
    drivableMech = Find<DrivableMech>();
}

void MechAnimationController::Move(const MechInputs& inputs) {
    if (!animator) return;
    animator->SetFloat("Forward", inputs.move.y);
    animator->SetFloat("Turn", inputs.move.x);
    if (isSpider) return;
    makeShoot = false;
    // buttonsAvailableForUse allows one turn per press. A stick held at -1 raises Turn180 once;
    // only a later call with both buttons up and the stick back at, say, -0.5 makes the next turn
    // possible.
    if (inputs.right90 && buttonsAvailableForUse) {
        animator->Raise("Right90");
        buttonsAvailableForUse = false;
    } else if (inputs.left90 && buttonsAvailableForUse) {
        animator->Raise("Left90");
        buttonsAvailableForUse = false;
    } else if (inputs.move.y <= turnBackInputValue && buttonsAvailableForUse) {
        animator->Raise("Turn180");
        buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue && !buttonsAvailableForUse) {
        buttonsAvailableForUse = true;
    }
    // makeShoot was cleared above and has to be earned again on each call, so releasing the
    // trigger ends the shooting on the next one.
    const auto gun = drivableMech ? drivableMech->GunController() : nullptr;
    const auto camera = Character::CameraManager::Instance()->ViewCamera;
    if (std::abs(inputs.move.x) < kStill && inputs.move.y < kStill && inputs.fire && gun &&
        gun->DirectionPermittedForShooting(camera->Host().Forward()))
        makeShoot = true;
    animator->SetBool("MakeShoot", makeShoot);
}

void MechAnimationController::StandUp() {
    // A Down from less than 2.8 s ago still has its switch-off pending. Left alone, it would stop
    // the animator under the new driver.
    CancelCalls("down");
    Host().SetRotation(kNoRotation);
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Raise("Up");
}

void MechAnimationController::Down() {
    if (!animator) return;
    animator->Raise("Down");
    After(kDownSeconds, "down", [this] { animator->SetEnabled(false); });
}

// The clips carry the body by its velocity, so that walls and slopes still stop it; gravity keeps its share.
void MechAnimationController::OnRootMotion(const RootMotion& motion) {
    const auto body = drivableMech ? drivableMech->MainRigidbody() : nullptr;
    // Without elapsed time there is no pace to work out, and the division would be by 0. Otherwise
    // 0.05 m in 0.02 s becomes 2.5 m/s.
    if (!body || Time::Delta() <= 0) return;
    const Vec3 pace = Flat(motion.move) / Time::Delta();
    body->SetVelocity({pace.x, body->Velocity().y, pace.z});
    // The heading is the clips' alone: the ground's friction must not spin it.
    body->SetAngularVelocity(kZero);
    Host().SetRotation(motion.rotation);
}

}  // namespace Game::Mech

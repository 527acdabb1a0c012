/*
 * Steers the left hand's IK goal to a point on the held gun. The gun's component finds the handler
 * among its parents and raises its flag, then moves the handler's two marker objects each frame.
 * The handler copies them into the goals during the IK pass.
 */
#include "game/character/ik/gun_grip.hpp"

#include "game/character/locomotion/animation_controller.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(ShootinIKHandler) { FIELDS(ikWeightHand, ikWeightElbow, DoIKAnimation, leftIKHandTarget, leftIKHandHint); }

void ShootinIKHandler::OnStart() { animationController = Find<AnimationController>(); }

bool ShootinIKHandler::HoldsGunUp() const { return animationController && animationController->IsAming(); }

void ShootinIKHandler::OnIkPass(IkGoals& goals) {
    if (!DoIKAnimation || !HoldsGunUp()) return;
    HandGoal& hand = goals.leftHand;
    hand.position = leftIKHandTarget->Position();
    hand.positionWeight = ikWeightHand;
    hand.rotation = leftIKHandTarget->Rotation();
    hand.elbow = leftIKHandHint->Position();
    hand.elbowWeight = ikWeightElbow;
}

DESCRIBE(IKPointOnGun) { FIELDS(LeftHandHintOnWeapon); }

void IKPointOnGun::TakeHandler() {
    // The old handler is let go first; otherwise a gun that changes hands would leave the former
    // holder's flag raised.
    ReleaseHandler();
    IKHandler = FindInParents<ShootinIKHandler>();
    if (IKHandler) IKHandler->DoIKAnimation = true;
}

void IKPointOnGun::ReleaseHandler() {
    // The reference is emptied as it is read, so a second release does nothing.
    if (const auto handler = std::exchange(IKHandler, {})) handler->DoIKAnimation = false;
}

void IKPointOnGun::OnFrame() {
    if (!IKHandler) return;
    IKHandler->leftIKHandTarget->SetPosition(Host().Position());
    if (LeftHandHintOnWeapon) IKHandler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// Bends the arm whose upper bone it is on, after the animation, so that the hand reaches for a target.
class RealFixedJoint final : public engine::Component {
public:
    static void Describe(engine::Type<RealFixedJoint>& type);

    engine::Ref<engine::Object> Forearm;
    engine::Ref<engine::Object> Hand;
    engine::Ref<engine::Object> Target;
    /// The character's root, which is held at `OfsetRotation` during the solve.
    engine::Ref<engine::Object> RooTransform;
    engine::Vec3 OfsetRotation{90, 0, 0};
    /// Added afterwards to the forearm, and to the upper arm.
    engine::Vec3 ForearmOfsetRotation{90, 0, 0};
    engine::Vec3 HandOfsetRotation{90, 0, 0};
    /// From the animated pose at 0 to the solved one at 1.
    float Transition = 0.1f;
    /// The twist about the line from the shoulder to the target.
    float elbowAngle = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Solve(engine::Quat animatedUpperArm, engine::Quat animatedForearm);
    void AimAtTarget(engine::Object& bone, const engine::Object& boneEnd) const;

    float upperArmLength = 0;
    float forearmLength = 0;
};

}  // namespace Game::Character

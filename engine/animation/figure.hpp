#pragma once

#include "engine/animation/listeners.hpp"

namespace engine {

/// Where the joint between two bones lies when they reach from `root` towards `target` and bend towards `bendSide`.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float firstLength, float secondLength, Vec3 bendSide);

/// The bones of the shared skeleton below an object, and the inverse kinematics on them. Any of them may be missing.
class Figure {
public:
    explicit Figure(Object& model);

    /// The scale of the skeleton, or of the model that has none.
    float Scale() const;
    void Reach(const IkGoals& goals) const;

private:
    struct Arm {
        Ref<Object> upperArm;
        Ref<Object> forearm;
        Ref<Object> hand;
    };

    void Look(const LookGoal& goal) const;
    static void Reach(const Arm& arm, const HandGoal& goal);

    Ref<Object> root_;
    /// Spine, chest, neck and head.
    std::array<Ref<Object>, 4> backbone_;
    Arm left_;
    Arm right_;
};

}  // namespace engine

#pragma once

#include "engine/physics/simulation/motion.hpp"

namespace engine::simulation {

struct Pair;

/// A speed that a point of a body should have in some direction, and the impulses that may be spent on it.
struct SpeedGoal {
    Vec3 point;
    Vec3 direction;
    float speed = 0;
    float minImpulse = 0;
    float maxImpulse = 0;
};

/// Two frames, in world space, whose origins are held together and whose angles are limited.
struct Pivot {
    Pose own;
    Pose other;
    /// Degrees of the first frame about the second's axes. A reversed range is free.
    Vec3 minAngles;
    Vec3 maxAngles;
    float frictionTorque = 0;
};

/// Has Bullet find the velocities that satisfy the contacts, joints and tyres of one step.
/// Bodies are added first; any that is not added, or is none, stands still.
class Solver {
public:
    Solver();
    ~Solver();

    void Begin(float seconds);
    void AddBody(Motion& motion);
    void AddTouches(Pair& pair);
    void AddPivot(Motion* own, Motion* other, const Pivot& pivot);
    void AddGoals(Motion& motion, const std::array<SpeedGoal, 3>& goals);
    /// Writes the velocities and the touches' impulses, and moves the bodies out of what they have sunk into.
    void Solve(int iterations);

private:
    struct Problem;

    std::unique_ptr<Problem> problem_;
};

}  // namespace engine::simulation

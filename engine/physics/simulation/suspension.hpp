#pragma once

#include "engine/physics/simulation/solver.hpp"
#include "engine/physics/wheel.hpp"

namespace engine::simulation {

class Space;

/// The places of a body's wheels along its length, from which follows the share of its weight on each.
class Wheelbase {
public:
    void Add(float place);
    /// For a wheel at this place, measured from the centre of mass.
    float ShareAt(float place) const;

private:
    float count_ = 0;
    float sum_ = 0;
    float sumOfSquares_ = 0;
};

/// A live wheel as the simulation knows it. Its steps are listed in the order they come.
class Suspension {
public:
    explicit Suspension(Wheel& wheel) : wheel_(&wheel) {}

    bool Is(const Wheel& wheel) const { return wheel_ == &wheel; }
    /// None unless the simulation moves its body.
    Motion* Carried() const { return motion_; }

    /// Finds its body for this step, and wakes that if it has reason to move.
    void Connect();
    /// Looks for the ground, unless it has not moved since it last did.
    void Probe(Space& space);
    /// How far ahead of the centre of mass it is.
    float Place() const;
    /// Queues the push of the spring.
    void Press(const Wheelbase& wheelbase, float seconds);
    /// Has the solver work out the tyre's forces together with all else that touches the body.
    void AddTo(Solver& solver, float seconds) const;
    /// Spins the wheel by what the body and the torques did.
    void Roll(float seconds);

private:
    /// Of the body over the ground, at the tyre.
    Vec3 GroundSpeed() const;
    SpeedGoal Traction(Vec3 point, float seconds) const;
    SpeedGoal Cornering(Vec3 point, float seconds) const;
    SpeedGoal BumpStop(float seconds) const;

    Wheel* wheel_;
    Motion* motion_ = nullptr;
    std::optional<std::tuple<std::uint32_t, Vec3, float, float>> probedAt_;
    float lastBrakeTorque_ = 0;

    // In world space.
    Vec3 top_;
    float radius_ = 0;
    float travel_ = 0;
    /// From the top to the hub; negative when the spring has bottomed out.
    float length_ = 0;
    Vec3 forward_;
    Vec3 side_;
    Vec3 groundVelocity_;
    /// The newtons from which the tyre has its grip.
    float load_ = 0;
};

}  // namespace engine::simulation

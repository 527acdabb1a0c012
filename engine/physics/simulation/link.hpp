#pragma once

#include "engine/physics/joint.hpp"
#include "engine/physics/simulation/solver.hpp"

namespace engine::simulation {

/// A live joint as the simulation knows it.
class Link {
public:
    explicit Link(Joint& joint) : joint_(&joint) {}

    bool Is(const Joint& joint) const { return joint_ == &joint; }
    /// Finds its bodies for this step, and tells whether it holds.
    bool Connect();
    /// None while it does not hold.
    Motion* Own() const { return own_; }
    /// None for the world.
    Motion* Other() const { return other_; }

    void AddTo(Solver& solver) const;
    /// Closes what the solver left open after a violent blow, by moving its own body.
    void Mend() const;
    void WakeBodies() const;

private:
    void Fasten();
    Pose OtherPose() const { return other_ ? other_->pose : Pose{}; }

    Joint* joint_;
    Ref<Body> body_;
    Ref<Body> connected_;
    Motion* own_ = nullptr;
    Motion* other_ = nullptr;
    bool fastened_ = false;
    /// In metres along each body's axes.
    Vec3 ownAnchor_;
    Vec3 otherAnchor_;
};

}  // namespace engine::simulation

#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/shapes/shape.hpp"

namespace engine::simulation {

struct Proxy;

/// Where the mass of a body's solid colliders lies, in its own space.
struct MassLayout {
    static MassLayout Of(const std::vector<Proxy*>& proxies, const Pose& bodyPose);

    Vec3 center;
    /// For each kilogram.
    Vec3 inertia = kOne;
    /// That of its thinnest collider.
    float thickness = kInfinity;
};

/// A live body as the simulation knows it.
struct Motion {
    /// Of the velocity and of the angular velocity.
    struct Change {
        Vec3 linear;
        Vec3 angular;
    };

    static Motion* Of(const Body& body) { return body.motion_.get(); }
    /// The nearest enabled body at or above an object.
    static Ref<Body> NearestBody(Ref<Object> object);

    explicit Motion(Body& owner) : body(owner) {}

    bool IsDynamic() const { return !body.Kinematic; }
    bool IsMoving() const { return IsDynamic() && !asleep; }
    Vec3& Velocity() { return body.velocity_; }
    Vec3& Spin() { return body.angularVelocity_; }
    Vec3 VelocityAt(Vec3 point) const { return body.velocity_ + Cross(body.angularVelocity_, point - WorldCenter()); }

    float Mass() const;
    const MassLayout& Layout() const;
    Vec3 LocalCenter() const { return body.ownCenter_ ? *body.ownCenter_ : Layout().center; }
    Vec3 WorldCenter() const { return pose.ToWorld(LocalCenter()); }
    Vec3 Inertia() const;
    /// Zero about locked axes.
    Vec3 InverseInertia() const;
    /// The angular velocity that an angular impulse gives it.
    Vec3 SpinFrom(Vec3 angularImpulse) const;
    /// Whether it could get through something within this step unless its path is swept.
    bool NeedsSweep(Vec3 travel) const;

    /// Notes that its solid colliders changed.
    void Reshape();
    void Wake();
    void Stop();
    bool WantsSleep() const;

    /// Wakes it if one of the body's switches was written.
    void NoteSwitches();
    /// Applies gravity, the queued pushes, drag and limits to the velocities.
    void Accelerate(float seconds);
    /// Moves `pose` by the velocities.
    void Advance(float seconds);
    /// Moves `pose` by a shift of the centre of mass and a turn about it.
    void Displace(Vec3 shift, Quat rotation);

    Body& body;
    Pose pose;
    std::vector<Proxy*> proxies;
    Change queuedImpulse;
    Change queuedVelocity;
    /// How many objects are above it.
    int depth = 0;
    /// Its object's pose was written since `pose` was last in line with it.
    bool written = false;
    bool asleep = false;

    // Worked out anew in each step.
    int index = 0;
    /// Equal for bodies that are joined to each other.
    int assembly = 0;
    bool jointed = false;
    /// It is solved together with joints.
    bool nearJoints = false;

private:
    Vec3 FreeAxes() const;
    float UnobstructedShare(Vec3 travel) const;

    mutable std::optional<MassLayout> layout_;
    float restSeconds_ = 0;
    std::tuple<bool, bool, RotationLocks> switches_;
};

}  // namespace engine::simulation

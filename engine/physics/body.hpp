#pragma once

#include "engine/engine.hpp"

namespace engine {

namespace simulation {
struct Motion;
}

/// How a push is meant. The first two act for one step; the second and the last ignore the mass.
enum class Push { Force, Acceleration, Impulse, VelocityChange };

/// The local axes about which the simulation may not turn a body.
struct RotationLocks {
    static void Describe(Type<RotationLocks>& type);
    bool operator==(const RotationLocks&) const = default;

    bool X = false;
    bool Y = false;
    bool Z = false;
};

/// Makes its object, with the colliders at and below it, move as one rigid thing.
///
/// Writing the object's pose teleports it and keeps its velocity. The fields may be written at any time.
class Body final : public Component {
public:
    static void Describe(Type<Body>& type);

    Body();
    ~Body() override;

    /// Kilograms.
    float Mass = 1;
    /// Each step keeps max(0, 1 - drag x step) of the velocity.
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    /// Moved only by code and by its parent; pushes others and is not pushed.
    bool Kinematic = false;
    /// Whether fast motion is swept, so that it cannot pass through thin things.
    bool Continuous = true;
    /// Radians a second.
    float MaxAngularSpeed = 7;
    RotationLocks Locks;

    /// Of the centre of mass. It may be set while inactive; deactivation clears it.
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about world axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);
    float Speed() const { return Length(velocity_); }
    Vec3 VelocityAt(Vec3 worldPoint) const;

    /// Pushes wait for the next simulation. They are dropped while inactive, kinematic or at time scale 0.
    void AddForce(Vec3 force, Push push = Push::Force);
    void AddLocalForce(Vec3 force, Push push = Push::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    void AddLocalTorque(Vec3 torque, Push push = Push::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (never, for 0), as if from `lift` metres lower.
    void AddBlast(float force, Vec3 center, float radius, float lift = 0, Push push = Push::Force);

    /// In metres along its own axes, whatever the scale. The middle of its solid colliders unless one was set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;
    /// About its own axes. It always follows the mass and the colliders, so there is nothing to reset.
    Vec3 Inertia() const;

    /// A body at rest sleeps until it is touched, pushed or moved.
    bool Asleep() const;
    /// Also stops it.
    void Sleep();
    void Wake();

    void OnFieldsChanged() override;

private:
    friend struct simulation::Motion;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceChanged() override;
    void OnPoseChanged() override;
    bool TakesPush(Vec3 amount) const;

    std::optional<Vec3> ownCenter_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    std::unique_ptr<simulation::Motion> motion_;
};

}  // namespace engine

#pragma once

#include "engine/engine.hpp"

namespace engine {

class Body;
namespace simulation {
class Link;
}

/// Pins the body on its object to another, where they are at the first step after it is enabled.
/// Bodies that are joined, directly or through others, do not collide with each other.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    /// Without one, the nearest body above; without that, the world.
    Ref<Body> Connected;
    /// The pivot, in its object's space.
    Vec3 Anchor;
    /// How fast it slows its own turning, in radians a second squared.
    float Friction = 0;

protected:
    /// The degrees that it may turn about each axis of `frame`, a rotation in its object's space.
    /// A range that is reversed is free.
    struct Freedom {
        Quat frame;
        Vec3 min;
        Vec3 max;
    };

    /// Its rotation relative to the connected body at which all angles are zero. Unless given, the one it first has.
    std::optional<Quat> rest_;

private:
    friend class simulation::Link;

    virtual Freedom Allowed() const = 0;
    void OnEnable() final;
    void OnDisable() final;
};

/// Allows no movement.
class FixedJoint final : public Joint {
private:
    Freedom Allowed() const override { return {}; }
};

/// Turns about one axis. The fields may be written at any time.
class HingeJoint final : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

    Vec3 Axis = kUp;
    bool Limited = false;
    /// Degrees.
    float MinAngle = 0;
    float MaxAngle = 0;

private:
    Freedom Allowed() const override;
};

/// A ball joint with limits, measured from the pose in which the bone is turned as the connected one is.
class RagdollJoint final : public Joint {
public:
    static void Describe(Type<RagdollJoint>& type);

    RagdollJoint() { rest_ = kNoRotation; }

    /// Degrees about the bone's x, y and z. Those about y must stay well within 90.
    Vec3 MinAngles{-30};
    Vec3 MaxAngles{30};

private:
    Freedom Allowed() const override { return {kNoRotation, MinAngles, MaxAngles}; }
};

}  // namespace engine

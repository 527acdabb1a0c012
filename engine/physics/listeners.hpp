#pragma once

#include "engine/engine.hpp"

namespace engine {

class Body;
class Collider;

/// A place where two colliders touch. The normal points towards the receiver.
struct Contact {
    Vec3 point;
    Vec3 normal;
};

/// The meeting of two solid colliders, as one of them sees it.
struct Collision {
    /// The object of the other body, or of the other collider where that has no body.
    Ref<Object> object;
    /// The other collider and its body, if it has one.
    Ref<Collider> collider;
    Ref<Body> body;
    Ref<Collider> ownCollider;
    /// The hardest first. Empty only when it ends.
    std::vector<Contact> contacts;
    /// What the receiver was given, along the normals.
    Vec3 impulse;
    /// The other's less its own, from before the impact: along the normal on approach.
    Vec3 relativeVelocity;
};

/// A component that also derives from this hears of the collisions of its object's colliders and of its object's body.
/// It hears them after the simulation, and also while it is disabled.
class CollisionListener {
public:
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}
    /// In each later step that they touch.
    virtual void OnCollisionContinue(const Collision& /*collision*/) {}
    /// Not when either was disabled or deactivated.
    virtual void OnCollisionEnd(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;
};

/// The same for overlaps in which either collider is a trigger. Both sides hear of them.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    /// In each later step that they overlap.
    virtual void OnTriggerContinue(Collider& /*other*/) {}
    /// Not when either was disabled or deactivated.
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine

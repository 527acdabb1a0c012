/*
 * A prop stands without a body of its own until a collision of at least StayImpulse, or a direct
 * call, makes ReplaceOnDynamic add one and push it. From then on alreadyDynamic turns further
 * collisions away, while ClampSpeed trims the new body's speed during its first five seconds. When
 * the object stops being active in the scene, OnDisable removes that body, restores the pose
 * stored by OnCreate and clears the flag, so the next hard hit starts the cycle anew.
 */
#include "game/foundation/props/pseudo_dynamic_object.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"

using namespace engine;

DESCRIBE(PseudoDynamicObject) {
    FIELDS(BodyMass, StayImpulse, MaxVelocity, isAnimated, IsDebug);
    STATE(initialPosition, initialRotation, ownRigidbody, alreadyDynamic);
}

void PseudoDynamicObject::OnCreate() {
    initialPosition = Host().Position();
    initialRotation = Host().Rotation();
    if (const auto mesh = Find<MeshCollider>()) mesh->SetConvex(true);
}

void PseudoDynamicObject::OnCollisionBegin(const Collision& collision) {
    if (alreadyDynamic || !collision.body) return;
    const float impulse = Length(collision.impulse);
    if (IsDebug) Log::Info("PDO collision impule = {}", impulse);
    // The threshold itself is enough: with the default of 1000, an impulse of 999 is ignored and
    // one of 1000 goes on.
    if (impulse < StayImpulse) return;
    // What hit it drives on as if nothing had been in the way.
    collision.body->SetVelocity(collision.relativeVelocity);
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 torque) {
    Animate(false);
    // A body from elsewhere is not this prop's to push, now or later.
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        // The flag stays set and ownRigidbody stays empty, so later pushes and the reset in
        // OnDisable are both skipped.
        if (Find<Body>()) return;
        ownRigidbody = Host().Add<Body>([this](Body& body) { body.Mass = static_cast<float>(BodyMass); });
        Start(ClampSpeed());
    }
    if (!ownRigidbody) return;
    ownRigidbody->AddForce(force, Push::Impulse);
    ownRigidbody->AddTorque(torque, Push::Impulse);
}

Routine PseudoDynamicObject::ClampSpeed() {
    for (const float end = Time::Now() + RigidbodyClampSpeedPeriod; Time::Now() < end;) {
        // With the default limit a body at 100 drops to 75 in the same direction, and slower ones
        // are left alone.
        if (ownRigidbody->Speed() > MaxVelocity)
            ownRigidbody->SetVelocity(LimitLength(ownRigidbody->Velocity(), MaxVelocity));
        co_await EndOfFrame();
    }
}

void PseudoDynamicObject::OnDisable() {
    // Switching off just this component, while its object stays active, leaves the prop loose.
    if (Host().ActiveInScene() || !ownRigidbody) return;
    std::exchange(ownRigidbody, {})->Remove();
    alreadyDynamic = false;
    Host().SetPose(initialPosition, initialRotation);
    Animate(true);
}

void PseudoDynamicObject::Animate(bool on) const {
    if (const auto animator = isAnimated ? Find<Animator>() : nullptr) animator->SetEnabled(on);
}

#pragma once

#include "engine/physics/listeners.hpp"
#include "game/foundation/sectors/stash_manager.hpp"

/// A piece of street furniture that is scenery until it is hit hard, and goes back to its place with its sector.
class PseudoDynamicObject final : public engine::Component,
                                  public engine::CollisionListener,
                                  public Game::GlobalComponent::Stashable {
public:
    static void Describe(engine::Type<PseudoDynamicObject>& type);

    bool IsProp() const override { return true; }

    /// Gives it a body, once, and pushes that with these impulses.
    void ReplaceOnDynamic(engine::Vec3 force = {}, engine::Vec3 torque = {});

    int BodyMass = 100;
    /// The least impulse that knocks it loose.
    float StayImpulse = 1000;
    /// The limit of its speed in its first seconds.
    float MaxVelocity = 75;
    /// Its animator stops while it is loose.
    bool isAnimated = false;
    bool IsDebug = false;

private:
    static constexpr float RigidbodyClampSpeedPeriod = 5;

    void OnCreate() override;
    void OnDisable() override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    void Animate(bool on) const;
    engine::Routine ClampSpeed();

    engine::Vec3 initialPosition;
    engine::Quat initialRotation;
    engine::Ref<engine::Body> ownRigidbody;
    bool alreadyDynamic = false;
};

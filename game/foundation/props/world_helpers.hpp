#pragma once

#include "engine/physics/listeners.hpp"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Game::Character {
class AnimationController;
}

/// A trigger inside a building that puts a hero who got in there on open ground nearby.
class DontGoTrowBuilding final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<DontGoTrowBuilding>& type);

    /// Where the hero is put, searching from `from`; none when the last try found nothing at all.
    static std::optional<engine::Vec3> FindGround(engine::Vec3 from);

private:
    /// Tries that must find the hero's ground; the one after them is taken whatever it met.
    static constexpr int kAttempts = 130;
    /// Metres of each step of the search, from and below.
    static constexpr int kMinStep = 5;
    static constexpr int kMaxStep = 10;
    /// Metres above a candidate that its ray starts from, and above the ground that the hero lands.
    static constexpr float kRayHeight = 10;
    static constexpr float kLanding = 1;
    /// Metres of the hero's body that must stand clear of walls where it lands.
    static constexpr float kBodyRadius = 0.4f;
    static constexpr float kBodyHeight = 1.8f;
    /// The layer of ground that the hero may stand on.
    static constexpr int kGroundLayer = 8;

    void OnTriggerBegin(engine::Collider& other) override;
};

/// Keeps the hero's body, while it is off the ground, from passing through a collider between two physics steps.
class DontGoThroughThings final : public engine::Component {
public:
    static void Describe(engine::Type<DontGoThroughThings>& type);

    /// For those that move the body by hand: a teleport is no movement to test.
    void SetPrevPostion();
    void SetPrevPostion(engine::Vec3 position);

    bool sendTriggerMessage = false;
    engine::LayerMask layerMask;
    /// The share of the body's least half-size that it may sink into what it meets.
    float skinWidth = 0.1f;

private:
    /// Physics seconds after which a remembered position is too old to test against.
    static constexpr float minDeltaTime = 0.3f;
    /// Metres a second that a stopped body keeps at most.
    static constexpr float kStoppedSpeed = 5;

    void OnStart() override;
    void OnStep() override;

    float minimumExtent = 0;
    float partialExtent = 0;
    float previousTime = 0;
    engine::Vec3 previousPosition;
    engine::Ref<engine::Body> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<Game::Character::AnimationController> controller;
    engine::Vec3 offset{0, 1, 0};
};

/// Keeps a dangling child body near its parent and at the speed of the main body.
class RigidBodySlowDown final : public engine::Component {
public:
    static void Describe(engine::Type<RigidBodySlowDown>& type);

    /// Metres a second of difference from the main body that it may have.
    float MaxSpeed = 3;
    engine::Ref<engine::Body> MainRigidbody;

private:
    /// How far past its starting distance it may stray.
    static constexpr float kStray = 1.5f;

    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Body> rigidbody;
    engine::Ref<engine::Object> parrantTransform;
    float StartDistanceToParant = 0;
    float distanceToParrant = 0;
};

/// Turns the sky slowly.
class SkyboxRotate final : public engine::Component {
public:
    static void Describe(engine::Type<SkyboxRotate>& type);

private:
    /// Degrees a second: one turn in about seventeen minutes.
    static constexpr float kDegreesPerSecond = 0.35f;

    void OnStep() override;
};

/// Switches the city on when the scene starts.
class CityControls final : public engine::Component {
public:
    static void Describe(engine::Type<CityControls>& type);

    engine::Ref<engine::Object> City;

private:
    void OnCreate() override;
};

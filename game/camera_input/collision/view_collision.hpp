#pragma once

#include "engine/physics/queries.hpp"
#include "game/camera_input/config/config.hpp"

namespace Game::Character {

/// Finds how far behind its pivot the camera may stand, and reports see-through objects on the way.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    explicit ViewCollision(engine::Ref<Config> config) : config(config) {}
    virtual ~ViewCollision() = default;

    /// The allowed distance, from "MinDistance" up to `distance`.
    virtual float Process(engine::Vec3 cameraTarget, engine::Vec3 direction, float distance) const = 0;

    static CollisionClass GetCollisionClass(const engine::Collider& collider, const std::string& ignoreTag,
                                            const std::string& transparentTag);
    /// With the tags of the configuration's current set.
    static CollisionClass GetCollisionClass(const engine::Collider& collider, const Config& config);
    static void UpdateTransparency(const engine::Collider& collider);

protected:
    /// Keeps `clearance` from the first wall among hits that are sorted nearest first.
    float AllowedDistance(const std::vector<engine::Hit>& hits, float clearance, float distance) const;

    engine::Ref<Config> config;
};

/// Tests one ray.
class SimpleCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 direction, float distance) const override;
};

/// Sweeps a sphere.
class SphericalCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 direction, float distance) const override;
};

/// Tests a ring of rays.
class VolumetricCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 direction, float distance) const override;
};

/// Keeps the character in sight. The pivot stands beside the head, so the view's own test passes by a tree trunk or
/// a post right behind the character, which then hides him: the camera comes in along its view until the line from
/// the head to it is clear, by the radius of the camera's sphere before what was in the way.
class SightCollision {
public:
    explicit SightCollision(engine::Ref<Config> config) : config(config) {}

    /// The distance behind `pivot`, no more than `distance`, at which nothing solid lies between head and camera.
    float Process(engine::Vec3 head, engine::Vec3 pivot, engine::Vec3 direction, float distance) const;

private:
    engine::Ref<Config> config;
};

/// Finds how far the pivot may stand out from the character's head.
class TargetCollision {
public:
    explicit TargetCollision(engine::Ref<Config> config) : config(config) {}

    /// The share of the way from `head` to `cameraTarget` that is clear.
    float CalculateTarget(engine::Vec3 head, engine::Vec3 cameraTarget) const;

private:
    engine::Ref<Config> config;
};

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Code::Game::Weapons::Projectiles::HomingMissiles {

/// Steers a missile to its target, or straight on without one. The `BallisticProjectile` beside it does the harm.
class HomingMissile final : public engine::Component {
public:
    static void Describe(engine::Type<HomingMissile>& type);

    /// Set it while the missile is inactive.
    engine::Ref<engine::Object> TargetTransform;
    /// Metres a second, and degrees a step.
    float Speed = 50;
    float Turn = 30;

private:
    void OnEnable() override;
    void OnStep() override;

    engine::Ref<engine::Collider> targetCollider;
    engine::Ref<engine::Body> rigidbodyMissile;
    engine::Vec3 currentRocketDirection;
};

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles

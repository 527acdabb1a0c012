#pragma once

#include "game/weapons/missiles/launch_parameters.hpp"

namespace engine {
class Collider;
}

namespace Game::Character {
class Player;
}

namespace Code::Game::Weapons::Projectiles::HomingMissiles {

/// Marks the place on a hero's model from which missiles leave.
class SelfHomingRocketsParameters final : public engine::Component {};

/// Fires guided missiles from the hero's body, for stamina.
class MissileLauncher final : public engine::Component {
public:
    static void Describe(engine::Type<MissileLauncher>& type);

    /// False when the hero lacks the stamina.
    bool Launch(Utils::LaunchParameters parameters);

    engine::Ref<engine::Object> BigRocketPrefab;
    float BigRocketDamage = 0;
    /// Without a muzzle, the place marked on the current hero serves.
    engine::Ref<engine::Object> MuzzleForBigRocket;
    engine::Ref<engine::Object> SmallRocketPrefab;
    float SmallRocketDamage = 0;
    engine::Ref<engine::Object> MuzzleForSmallRocket;
    /// Seconds between the rockets of a salvo.
    float launchDelay = 0.1f;

private:
    static constexpr float kSalvoMetres = 50;

    bool IsEnoughStamina() const;
    void SpendStamina() const;
    void PlayerRotate() const;
    void LaunchBigRocket() const;
    engine::Routine SmallRocketsLaunch(engine::Vec3 center, float radius);
    void InitializeMissile(engine::Ref<engine::Object> prefab, float damage, engine::Ref<engine::Object> muzzle,
                           engine::Ref<engine::Object> target) const;
    engine::Ref<engine::Object> MuzzleOrDefault(engine::Ref<engine::Object> muzzle) const;
    bool IsTarget(const engine::Collider& collider) const;
    bool IsRayHitsTarget(const engine::Collider& collider) const;

    Utils::LaunchParameters parametersForLaunch;
    engine::Ref<::Game::Character::Player> player;
    /// From where a salvo's targets must be in sight.
    engine::Vec3 point;
};

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles

#pragma once

#include "engine/engine.hpp"
#include "game/character/damage/defence.hpp"

namespace engine {
class AnimationClip;
class Sound;
}  // namespace engine

namespace Game::Mission::Boss {

class BossManager;

/// What a state-machine boss attacks with: the clip it plays, the sound of the shot and what one shot does.
class BossWeapon : public engine::Component {
public:
    static void Describe(engine::Type<BossWeapon>& type);

    virtual void Shot(float damageMultiplier, engine::Ref<BossManager> manager) = 0;
    virtual bool IsReady() const = 0;

    /// A weapon without one is never used.
    engine::Ref<engine::AnimationClip> weaponAnimationClip;
    /// A weapon without one never fires.
    engine::Ref<engine::Sound> weaponShotClip;
};

/// Fires one shot from a template and then reloads.
class Smash final : public BossWeapon {
public:
    static void Describe(engine::Type<Smash>& type);

    void Shot(float damageMultiplier, engine::Ref<BossManager> manager) override;
    /// Strictly after the reload ends.
    bool IsReady() const override;

    float reloadTime = 1;
    /// Not ready before this time.
    float lastShotTime = 0;
    engine::Ref<engine::Object> m_ShotPosition;
    engine::Ref<class ShotWeapon> m_ShotPrefab;
};

/// An object that a boss weapon makes when it fires. It hurts only the player and goes away after its lifetime.
class ShotWeapon : public engine::Component {
public:
    static void Describe(engine::Type<ShotWeapon>& type);

    virtual void Init(float damageMultiplier, engine::Ref<BossManager> manager) = 0;

protected:
    /// Whatever happens meanwhile.
    void DestroyAfterLifetime(float seconds) { Host().DestroyAfter(seconds); }
    /// Reaches the hit target of whoever the player is now.
    static void HurtPlayer(DamageType damageType, float damage);
    static engine::Vec3 PlayerPosition();
};

/// A blast on the spot, tested once.
class SmashShot final : public ShotWeapon {
public:
    static void Describe(engine::Type<SmashShot>& type);

    void Init(float damageMultiplier, engine::Ref<BossManager> manager) override;

    float m_Damage = 100;
    float m_MaxLifeTime = 2;
    float m_ExplosionRadius = 5;
    DamageType dmgType = DamageType::Explosion;
};

/// A rocket on a curved path to where the player stood when it was fired.
class RocketShot final : public ShotWeapon {
public:
    static void Describe(engine::Type<RocketShot>& type);

    void Init(float damageMultiplier, engine::Ref<BossManager> manager) override;
    /// Of the path, 0..1. A path of no length counts as flown.
    float Progress() const;

    float m_Damage = 300;
    float m_FlySpeed = 15;
    float m_MaxLifeTime = 15;
    float m_ExplosionRadius = 5;
    float m_DetectionRadius = 1;
    DamageType dmgType = DamageType::Explosion;
    bool active = false;
    engine::Ref<engine::Object> m_Explotion;
    /// World offsets from the straight path, by progress.
    engine::Curve m_Xoffset, m_Yoffset, m_Zoffset;
    engine::Vec3 startPosition, endPosition, currentPosition;
    float distance = 0;

private:
    static constexpr float kArrivalDistance = 0.5f;

    void OnStep() override;
    void Explode();
};

/// Sends a burst of shots from the boss's eyes, one every half second.
class LaserRingShot final : public ShotWeapon {
public:
    static void Describe(engine::Type<LaserRingShot>& type);

    void Init(float damageMultiplier, engine::Ref<BossManager> manager) override;

    int countShot = 5;
    float m_MaxLifeTime = 15;
    engine::Ref<ShotWeapon> m_ShotPrefab;

private:
    static constexpr float kShotInterval = 0.5f;

    engine::Routine Burst(float damageMultiplier, engine::Ref<BossManager> manager);
};

}  // namespace Game::Mission::Boss

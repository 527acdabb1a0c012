#pragma once

#include "game/character/damage/hit_entity.hpp"
#include "game/weapons/ammo/ammo_types.hpp"
#include "game/weapons/weapon_kinds.hpp"

namespace engine {
class Sound;
class Speaker;
class Sprite;
}  // namespace engine

namespace Game::Weapons {

/// The base of all weapons. A weapon finds its victims; whoever holds it deals the damage and makes the noise.
class Weapon : public engine::Component {
public:
    using AttackEvent = engine::Listener<engine::Ref<Weapon>>;
    /// The weapon, its owner, the victim, the hit's position and direction, and the defence reduction.
    using DamageEvent = engine::Listener<engine::Ref<Weapon>, engine::Ref<HitEntity>, engine::Ref<HitEntity>,
                                         engine::Vec3, engine::Vec3, float>;

    static void Describe(engine::Type<Weapon>& type);

    /// Takes the nearest hit entity above it as its owner.
    virtual void Init();
    virtual void DeInit() {}
    /// At the crosshair.
    virtual void Attack(engine::Ref<HitEntity> owner) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) = 0;

    engine::Ref<HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(engine::Ref<HitEntity> owner) { weaponOwner = owner; }
    bool IsOnCooldown() const { return engine::Time::Now() - lastAttackTime < AttackDelay; }

    /// A `DamageEvent` handler that passes the weapon's damage on unchanged.
    static void DealDamage(engine::Ref<Weapon> weapon, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                           engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction);

    static void PlaySound(engine::Ref<engine::Speaker> source, engine::Ref<engine::Sound> clip);
    void PlayAttackSound(engine::Ref<engine::Speaker> source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(engine::Vec3 position) const;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;
    AmmoTypes AmmoType = AmmoTypes::mm9;
    WeaponNameList WeaponNameInList = WeaponNameList::Fists;
    std::string Name;
    /// Metres. 0 stands for as far as the camera sees, or for an arm's length.
    float AttackDistance = 0;
    float Damage = 0;
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;
    /// Seconds between attacks.
    float AttackDelay = 0;
    engine::Ref<engine::Sound> SoundAttack;
    engine::Ref<engine::Sound> SoundHit;
    engine::Ref<engine::Sprite> image;
    bool Unique = false;
    /// The visible model.
    std::vector<engine::Ref<engine::Object>> WeaponObjects;
    /// Moves the point that its bearer looks at while aiming, per metre of distance.
    engine::Vec2 AimOffset;

    /// Once for each shot or swing. Its holder assigns both events, so each has one subscriber at most.
    AttackEvent PerformAttackEvent;
    /// Once for each hit.
    DamageEvent InflictDamageEvent;

protected:
    void OnStart() override;

    float lastAttackTime = -engine::kInfinity;

private:
    engine::Ref<HitEntity> weaponOwner;
};

}  // namespace Game::Weapons

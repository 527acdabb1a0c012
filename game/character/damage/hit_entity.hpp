#pragma once

#include "game/character/damage/character_stat.hpp"
#include "game/character/damage/defence.hpp"
#include "game/character/damage/faction.hpp"
#include "game/character/damage/weapon_name_list.hpp"

namespace engine {
class Collider;
}

enum class HitEffectType { Blood, Sparks };

/// The base of everything that can be hit and killed.
class HitEntity : public engine::Component {
public:
    static void Describe(engine::Type<HitEntity>& type);

    /// Begins a life. Empties `DiedEvent`, so subscribe afterwards.
    virtual void Initialization(bool setUpHealth = true, bool registerIManager = true);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    /// Does nothing to the living.
    virtual void Resurrect();
    /// Both kill by a hit of twice the health, which a high `Instant` defence survives.
    virtual void Die();
    virtual void Die(engine::Ref<HitEntity> lastHitOwner);
    /// `defenceReduction` is how much of the defence the attacker ignores.
    virtual void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
                       engine::Vec3 hitVector, float defenceReduction = 0);
    virtual void SpecifficEffect(engine::Vec3 hitPos);
    /// True says that the pick-up was used up, which only derived classes do.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }
    /// Once in a life.
    virtual void OnDie();

    bool IsDead() const { return Dead; }
    /// Whether this much damage counts as lethal; never while the store channel has no rewarded video.
    bool DeadByDamage(float damage) const;

    /// From its position to the point that others aim at, in world space.
    engine::Vec3 NPCShootVectorOffset() const { return Host().DirectionToWorld(NpcShootVectorOffset); }
    void SetNPCShootVectorOffset(engine::Vec3 localOffset) { NpcShootVectorOffset = localOffset; }

    ::Faction Faction = ::Faction::NoneFaction;
    engine::Ref<engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    /// Hits are recorded and shown, but take no health.
    bool Immortal = false;
    /// Shared and replaceable: a vehicle form uses its robot's health, and a buff swaps the defence.
    std::shared_ptr<CharacterStat> Health = std::make_shared<CharacterStat>("Health");
    std::shared_ptr<::Defence> Defence = std::make_shared<::Defence>();
    float ExperienceForAKill = 100;
    engine::Vec3 NpcShootVectorOffset;
    bool IsDebug = false;

    bool Dead = false;
    bool IsInWater = false;
    engine::Vec3 LastHitVector;
    float LastDamage = 0;
    engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    WeaponNameList KilledByAbillity = WeaponNameList::None;

    /// After each applied hit, a lethal one too: the damage after defence, and its owner.
    engine::Signal<float, engine::Ref<HitEntity>> DamageEvent;
    /// On each applied hit, before a death: its owner.
    engine::Signal<engine::Ref<HitEntity>> OnHitEvent;
    engine::Signal<> DiedEvent;
    engine::Signal<> ResurrectedEvent;

private:
    bool IsPlayerInMidTransformation() const;
};

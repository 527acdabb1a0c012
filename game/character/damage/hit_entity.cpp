/*
 * Runs the life of something that can be hit: set-up, hits, death and revival. `OnHit` reduces the
 * damage by the defence, records the hit, takes health and calls `OnDie` when none is left; `Die`
 * goes the same way. `Dead` guards both, so a corpse takes no hits and a death is announced once,
 * until `Resurrect` or `Initialization` clears the flag. The registry is told of deaths and
 * revivals, and by default of new lives.
 */
#include "game/character/damage/hit_entity.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/weapons/effects/hit_effects.hpp"

using namespace engine;

DESCRIBE(HitEntity) {
    FIELDS(Faction, MainCollider, HitEffect, Immortal, Health, Defence, ExperienceForAKill, NpcShootVectorOffset,
           IsDebug);
    STATE(Dead, IsInWater, LastHitVector, LastDamage, LastHitOwner, LastDamageType, KilledByAbillity);
    GETTERS(IsDead, NPCShootVectorOffset);
    METHODS(OnHit, Resurrect, OnDieEventCaller);
    // `Die` is overloaded, so the lambda picks the form without arguments.
    type.Method(
        "Die", +[](HitEntity& self) { self.Die(); });
}

void HitEntity::Initialization(bool setUpHealth, bool registerIManager) {
    Dead = false;
    DiedEvent.Clear();
    if (setUpHealth) Health->Setup();
    if (registerIManager) EntityManager::Instance()->Register(this);
    LastDamageType = DamageType::Instant;
    KilledByAbillity = WeaponNameList::None;
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health->Setup();
    Dead = false;
    EntityManager::Instance()->Register(this);
    ResurrectedEvent();
}

void HitEntity::Die() { Die(nullptr); }

// Health 50 gives a hit of 100: a defence of 0.6 leaves 10 health, one of 0.5 leaves none.
void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    OnHit(DamageType::Instant, lastHitOwner, 2 * Health->Current, kZero, kZero, 0);
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (Dead) return;
    // Damage 40 against a defence of 0.5 with a reduction of 0.2 becomes 28. The floor of 0 keeps
    // a large reduction from adding damage.
    damage -= std::max(0.0f, Defence->GetValue(damageType) - defenceReduction) * damage;
    // Recorded before any death, since `OnDeath` and the quest event read the owner.
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = damage;
    LastDamageType = damageType;
    if (!Immortal) {
        Health->Change(-damage);
        OnHitEvent(owner);
        // A player in mid-transformation stays at 0 health without dying; a later hit can still
        // kill once the transformation is over.
        if (Health->Current <= 0 && !IsPlayerInMidTransformation()) OnDie();
        DamageEvent(damage, owner);
    }
    SpecifficEffect(hitPos);
}

bool HitEntity::IsPlayerInMidTransformation() const {
    const auto heroes = Faction == ::Faction::Player ? Game::Character::PlayerManager::Instance() : nullptr;
    const auto transformer = heroes ? heroes->Player->Transformer : nullptr;
    return transformer && transformer->transformating;
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    Ref<Game::Weapons::BaseHitEffect> effect = Game::Weapons::SparksHitEffect::Instance();
    if (HitEffect == HitEffectType::Blood) effect = Game::Weapons::BloodHitEffect::Instance();
    if (effect) effect->Emit(hitPos);
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health->Current < Health->Max) Health->Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set first, so that a listener that hits or kills again cannot repeat the death.
    Dead = true;
    EntityManager::Instance()->OnDeath(this);
    DiedEvent();
    Game::GlobalComponent::Qwest::GameEventManager::Instance()->Event().NpcKilledEvent(Host().Position(), Faction, this,
                                                                                       LastHitOwner);
}

// Compares the damage as given, before any defence.
bool HitEntity::DeadByDamage(float damage) const {
    return Constant::Instance()->getReward() && damage >= Health->Current;
}

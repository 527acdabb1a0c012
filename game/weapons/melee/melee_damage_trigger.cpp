/*
 * Turns the contacts of a melee weapon's striking part into damage. `SetAttackStatus` switches the
 * collider on and off, and `OnTriggerBegin` resolves what was touched to a victim, sifts out those
 * that must not be hurt and hands the rest to the parent weapon's damage event. `Init` has to come
 * first, since contacts are ignored without a parent weapon.
 */
#include "game/weapons/melee/melee_damage_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/whole_entity.hpp"

using namespace engine;

namespace Game::Weapons {
namespace {

// A ragdoll's bone stands for the `RdStatus` it refers to, so bones that share one count as a
// single victim.
Ref<HitEntity> VictimAt(const Collider& collider) {
    const auto entity = collider.Find<HitEntity>();
    const auto bone = entity.As<Enemy::RagdollDamageReciever>();
    return bone ? Ref<HitEntity>(bone->RdStatus) : WholeEntity(entity);
}

}  // namespace

DESCRIBE(MeleeDamageTrigger) { FIELDS(DebugLog, DamageTrigger, Damage); }

void MeleeDamageTrigger::Init(Ref<MeleeWeapon> weapon) {
    parentWeapon = weapon;
    Damage = weapon->Damage;
    SetAttackStatus(false);
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger) DamageTrigger = Find<Collider>();
    DamageTrigger->SetEnabled(status);
    // Arming opens a new swing: whoever the last one struck can be struck again.
    if (status) hitedObjectsList.clear();
}

void MeleeDamageTrigger::OnTriggerBegin(Collider& other) {
    const auto owner = parentWeapon ? parentWeapon->WeaponOwner() : nullptr;
    const auto victim = VictimAt(other);
    // The list holds resolved victims, not colliders, so touching an arm and then a leg of one
    // victim hurts once.
    if (!owner || !victim || victim == owner || Contains(hitedObjectsList, victim)) return;
    if (DebugLog && *Managers::GameManager::ShowDebugs) Log::Info("Boom");
    if (FactionsManager::Instance()->GetRelations(owner->Faction, victim->Faction) == Relations::Friendly) return;

    const Vec3 position = Host().Position();
    const Vec3 direction = Normalized(victim->Host().Position() + victim->NPCShootVectorOffset() - position);
    hitedObjectsList.push_back(victim);
    parentWeapon->InflictDamageEvent(parentWeapon, owner, victim, position, direction, 0);
    parentWeapon->PlayHitSound(position);
}

}  // namespace Game::Weapons

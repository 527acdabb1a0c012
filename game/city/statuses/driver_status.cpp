/*
 * Stands in for a seated driver as the target of hits. Init finds out whether a dummy driver or
 * the player is seated and copies health, defence and faction from that person's own entity. Hits
 * on a dummy are taken here, while those on the player go on to the player's entity. Death is
 * reported to whichever was seated, and then the object returns to its pool.
 */
#include "game/city/statuses/driver_status.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(DriverStatus) { GETTERS(IsPlayer, InArmoredVehicle); }

void DriverStatus::Init(Ref<Object> seated, bool vulnerable) {
    Initialization();
    inArmoredVehicle = !vulnerable;
    dummyDriver = seated->Find<Vehicle::DummyDriver>();
    // Cleared for a dummy, so at most one of the two references is set; later methods choose their
    // branch by that.
    playerScript = dummyDriver ? nullptr : seated->Find<Character::Player>();
    if (dummyDriver) {
        TakeAfter(*dummyDriver->DriverNPC->Find<BaseStatusNPC>());
        // The template has never lived, so its health has never been filled.
        Health->Setup();
    } else if (playerScript) {
        TakeAfter(*playerScript);
    }
    // The last driver may have been a transformer.
    if (const auto collider = Find<Collider>()) collider->SetEnabled(true);
}

void DriverStatus::TakeAfter(const HitEntity& original) {
    Health->Setup(original.Health->Current, original.Health->Max);
    *Defence = *original.Defence;
    Faction = original.Faction;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool transformed = playerScript && playerScript->IsTransformer;
    // Armour stops everything but Instant damage, unless the player is transformed. A stopped hit
    // returns before the factions hear of it.
    if (inArmoredVehicle && damageType != DamageType::Instant && !transformed) return;
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(this);
    if (!playerScript) return HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);

    // Stays off until Init enables it for the next driver.
    if (transformed) Find<Collider>()->SetEnabled(false);
    playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    if (dummyDriver) {
        dummyDriver->DriverDie();
    } else if (playerScript) {
        Character::PlayerInteractionsManager::Instance()->DieInCar();
    }
    GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
}

void DriverStatus::Drowning(float waterHeight, float drowningDamageCounter) {
    // With a dummy driver the call has no effect.
    if (playerScript) playerScript->Drowning(waterHeight, drowningDamageCounter);
}

}  // namespace Game::Enemy

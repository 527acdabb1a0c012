/*
 * Carries a vehicle from its last hit to the pool. The kill is counted first, then the driver dies
 * in the seat, then the base class records the death. A wreck and an explosion take the vehicle's
 * place, and only after that is the vehicle itself emptied and returned. The owner, vector and
 * damage of the last hit decide who is blamed and which way the wreck flies.
 */
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/destroyed_car.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/explosions/explosion.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::Player;
using GlobalComponent::PoolManager;

/// Newtons, and newton metres, for one step.
constexpr float DeadVelocity = 250000;
constexpr float CorpseVelocityPower = 10;

// The kill goes to the weapon in the player's hand at the moment of death, which is not
// necessarily the one that did the damage.
void CountKill(Player& player) {
    const WeaponNameList weapon = player.WeaponController()->currentWeapon->WeaponNameInList;
    StatisticsManager::Instance()->AddOneStatisticsValue(
        StatisticsManager::NameOf(weapon, StatisticsManager::StatisticsType::WeaponCarsKills));
}

}  // namespace

void VehicleStatus::OnDie() {
    // A vehicle that is dead already counts no second kill and throws no second wreck.
    if (Dead) return;
    if (const auto player = LastHitOwner.As<Player>()) CountKill(*player);
    OnDieAction();
}

void VehicleStatus::OnDieAction() {
    KillDriver();
    HitEntity::OnDie();
    // Unless both prefabs are set, the dead vehicle stays where it is, with its player and smoke,
    // and is not returned to the pool.
    if (!DestroyReplace || !Explosion) return;
    // The wreck and the explosion read the position of the root, so both come before the root goes
    // back to its pool.
    SetOffExplosion(ThrowWreck());
    DeInitOnExplosion();
}

void VehicleStatus::KillDriver() {
    const auto driver = GetVehicleDriver();
    if (!driver) return;
    // The driver inherits the vehicle's last hitter before dying, so his death is blamed on
    // whoever destroyed the vehicle. An empty seat makes no crime here.
    driver->LastHitOwner = LastHitOwner;
    if (LastHitOwner.As<Player>()) FactionsManager::Instance()->CommitedACrime();
    driver->Die(LastHitOwner);
}

Ref<Object> VehicleStatus::ThrowWreck() {
    const auto pools = PoolManager::Instance();
    const auto wreck =
        pools->GetFromPool(DestroyReplace, rootObject->Position() + DestroyOffset, rootObject->Rotation());
    if (const auto body = wreck->Find<Body>()) {
        const auto spin = [] { return Random().Between(-DeadVelocity, DeadVelocity); };
        // The lift is the same for each wreck, while the push grows with the last damage: a hit of
        // 50 adds 50 times the hit vector. The torque is drawn separately for each axis, from
        // -250000 to 250000.
        body->AddForce(kUp * DeadVelocity + LastHitVector * LastDamage);
        body->AddTorque({spin(), spin(), spin()});
    }
    // A wreck with its own component cleans itself up after the delay; a plain object needs the
    // pool to take it back.
    if (const auto car = wreck->Find<DestroyedCar>()) {
        car->Init();
        car->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pools->ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::SetOffExplosion(Ref<Object> wreck) {
    const auto explosion =
        PoolManager::Instance()->GetFromPool<Game::Effects::Explosion>(Explosion, rootObject->Position());
    explosion->Init(LastHitOwner, {wreck, Host()});
}

// The body's `DeInit` takes the seat or door model back to its pool.
void VehicleStatus::DeInitOnExplosion() {
    if (const auto traffic = Service<Traffic::TrafficManager>::Registered(); traffic && isTransformerCar) {
        traffic->FreeTransformerVehicleSlot();
    }
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    ReturnSmoke();
    // The player is looked up among the children of the root, so he has to be out before the next
    // line, or he would go into the pool with the vehicle.
    ThrowPlayerOut();
    PoolManager::Instance()->ReturnToPool(rootObject);
}

void VehicleStatus::ThrowPlayerOut() {
    const auto player = rootObject->FindInChildren<Player>();
    if (!player) return;
    const Vec3 left = -rootObject->Right();
    player->Host().SetParent({});
    // He is detached first, then shifted one unit to the vehicle's left, and his ragdoll's bones
    // are pushed the same way.
    player->Host().Move(left);
    player->Die();
    if (const auto ragdoll = player->CurrentRagdoll(); ragdoll && !player->IsTransformer) {
        for (const auto& bone : ragdoll->FindAllInChildren<Body>()) bone->AddForce(left * CorpseVelocityPower);
    }
    Character::PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

}  // namespace Game::Vehicle

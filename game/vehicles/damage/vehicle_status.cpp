/*
 * Turns hits on a vehicle into lost health, smoke and fire. OnHit passes the damage to the player
 * while the vehicle carries him, and otherwise to the vehicle's own health; ShowDamage then picks
 * the smoke that fits the remaining share. The critical state starts Burn, which feeds more damage
 * through OnHit once a second until it is stopped, as Repair does. Smoke effects are borrowed from
 * a pool. The vehicle is pooled too, and a handler on its return resets health and state for the
 * next use.
 */
#include "game/vehicles/damage/vehicle_status.hpp"

#include "engine/effects/particles.hpp"
#include "engine/physics/collider.hpp"
#include "game/camera_input/collision/collision_markers.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/car_transformer.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::PlayerInteractionsManager;
using GlobalComponent::PoolManager;

/// Each state holds above its share of health.
constexpr std::pair<float, SmokeState> SmokeRates[] = {
    {0.7f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.2f, SmokeState::Medium}, {0, SmokeState::Critical}};
// Taken in one piece by each round of Burn, which waits a second between rounds.
constexpr float kBurnDamagePerSecond = 10;

}  // namespace

DESCRIBE(Smoke) { FIELDS(SmokeState, SmokeParticle); }

DESCRIBE(VehicleStatus) {
    FIELDS(IsArmored, AdditionalColliders, DestroyReplace, DestroyOffset, SmokePoint, CarSmokes, Explosion,
           ReplacementDestroyTime);
    STATE(currentSmokeState, burned);
    GETTERS(HealthProcent);
    METHODS(Repair);
}

void VehicleStatus::OnEnable() {
    FindRoot();
    PoolManager::Instance()->AddBeforeReturnEvent(rootObject,
                                                  {this, "reset", [this](Ref<Object>) { ResetForReuse(); }});
}

// Called from both OnEnable and Initialization, so whichever runs first finds the root and the
// other keeps it. The search includes inactive parents.
void VehicleStatus::FindRoot() {
    if (rootObject) return;
    rootDrivableVehicle = FindInParents<DrivableVehicle>(Inactive::Include);
    rootObject = rootDrivableVehicle->Host();
}

void VehicleStatus::OnStart() { Initialization(false, true); }

void VehicleStatus::Initialization(bool setUpHealth, bool /*registerIManager*/) {
    FindRoot();
    HitEntity::Initialization(setUpHealth, true);
    // The smoke is derived from the health, so it is refreshed here only when the health has been
    // set up.
    if (setUpHealth) UpdateSmokeState();
    if (!MainCollider) MainCollider = Find<Collider>();
    isTransformerCar = bool(rootObject->Find<Character::CarTransformer>());
}

void VehicleStatus::ResetForReuse() {
    Dead = false;
    burned = false;
    // Has to come before UpdateSmokeState, which reads the health to choose the smoke.
    Health->Setup();
    EntityManager::Instance()->Register(this);
    UpdateSmokeState();
}

// The share of health, rounded to tenths: 62 of 100 gives 0.6. Smoke therefore changes in steps of
// a tenth, not with every point.
float VehicleStatus::HealthProcent() const { return Round(Health->Current / Health->Max * 10) / 10; }

Ref<HitEntity> VehicleStatus::GetVehicleDriver() const { return rootDrivableVehicle->CurrentDriver; }

// Both conditions are needed: the player's last vehicle may stand empty, and a player in a vehicle
// may sit in another one.
bool VehicleStatus::CarriesPlayer() const {
    return rootDrivableVehicle->IsPlayersLastVehicle() && PlayerInteractionsManager::Instance()->inVehicle;
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // This branch returns before HitEntity::OnHit, so the same hit isn't also taken by the
    // vehicle, and relations stay as they are.
    if (CarriesPlayer()) {
        const auto player = PlayerInteractionsManager::CurrentPlayer();
        player->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        if (!player->IsTransformer) ShowDamage();
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    ShowDamage();
    if (owner.As<Character::Player>()) WorsenRelations();
}

// An empty vehicle has nobody to offend, so nothing happens without a driver.
void VehicleStatus::WorsenRelations() {
    if (const auto driver = GetVehicleDriver()) FactionsManager::Instance()->PlayerAttackHuman(driver);
}

void VehicleStatus::Repair(float amount) {
    Health->Change(amount);
    UpdateSmokeState();
    // The rest is only for a burning vehicle: the flag is cleared, the engine comes back and the
    // damage loop ends. Clearing the flag also lets the vehicle catch fire again later.
    if (!std::exchange(burned, false)) return;
    if (const auto controller = rootObject->FindInChildren<VehicleController>()) controller->EnableEngine();
    burning.Stop();
}

void VehicleStatus::ShowDamage() {
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
}

// Takes the first row whose share lies below the health, so the rows must run from high to low. A
// share of 0.6 fails 0.7 but passes 0.5, which gives Low. At zero no row fits and the current
// state stays.
SmokeState VehicleStatus::CalculateSmokeState(float currentHpProcent) const {
    for (const auto& [share, state] : SmokeRates) {
        if (share < currentHpProcent) return state;
    }
    return currentSmokeState;
}

// Null means that the list has no effect for this state; UpdateSmokeState then shows no smoke.
Ref<Object> VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    for (const Smoke& smoke : CarSmokes) {
        if (smoke.SmokeState == state) return smoke.SmokeParticle;
    }
    return nullptr;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the state isn't updated either, so damage can't bring such a vehicle
    // to Critical and set it on fire.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // Stores the new state and compares it with the old one in one go, so an effect isn't
    // restarted by hits that leave the state unchanged.
    if (state == std::exchange(currentSmokeState, state)) return;
    // The old effect goes back first, so at most one is held at a time.
    ReturnSmoke();
    const auto effect = GetCurrentSmoke(state);
    if (!effect) return;
    currentSmoke = PoolManager::Instance()->GetFromPool(effect);
    Mount(*currentSmoke, SmokePoint);
    for (const auto& particles : currentSmoke->FindAllInChildren<Particles>()) particles->Play();
}

void VehicleStatus::ReturnSmoke() { PoolManager::Instance()->ReturnToPool(std::exchange(currentSmoke, nullptr)); }

void VehicleStatus::IgniteCar() {
    // The flag is set before Burn starts. Burn's own damage leads back here through OnHit and
    // ShowDamage, and the flag keeps that from starting a second loop.
    if (!Host().ActiveInScene() || std::exchange(burned, true)) return;
    if (const auto controller = rootObject->FindInChildren<VehicleController>()) controller->DisableEngine();
    burning = Start(Burn());
}

// Has no end of its own; `burning` is the handle that stops it. The hit has no owner, so no one is
// blamed for it.
Routine VehicleStatus::Burn() {
    for (;;) {
        OnHit(DamageType::Instant, nullptr, kBurnDamagePerSecond, Host().Position(), Host().Up());
        co_await Seconds(1);
    }
}

void VehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.push_back(Host().Add<Character::IgnoreCollision>());
    for (const auto& collider : AdditionalColliders)
        ignoreCollisionsInstance.push_back(collider->Host().Add<Character::IgnoreCollision>());
    // The markers come off when the root returns to its pool, so the next use doesn't inherit
    // them.
    PoolManager::Instance()->AddBeforeReturnEvent(
        rootObject, {this, "camera markers", [this](Ref<Object>) { RemoveCameraIgnoreCollision(); }});
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    // The exchange empties the list first, so a second call finds nothing to remove. A marker that
    // is already null is skipped.
    for (const auto& marker : std::exchange(ignoreCollisionsInstance, {})) {
        if (marker) marker->Remove();
    }
}

}  // namespace Game::Vehicle

/*
 * Keeps a motorcycle upright while somebody rides it and lets it topple when nobody does. The
 * shared state behind this is the rotation lock of the main rigid body: Drive sets it, while a
 * thrown dummy driver or a return to the pool clears it. Collisions and damage to the dummy driver
 * lead to DropRagdoll followed by FreeRoll, and a player's controller is told of each impact and
 * decides for itself. The rest answers where a rider may get on or off.
 */
#include "game/vehicles/motorcycle/drivable_motorcycle.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/wheel.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/bicycle/bike_trigger.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/motorcycle/motorcycle_controller.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using GlobalComponent::PoolManager;

/// Newton metres that hold a motorcycle which nobody rides.
constexpr float kParkedBrakeTorque = 400;
/// Per second.
constexpr float kSteerRollRate = 15;

}  // namespace

DESCRIBE(DrivableMotorcycle) { FIELDS(DriverStatPoint, BikeTrigger); }

// No check for a controller template, and no water sensor look-up: the template names its sensor.
void DrivableMotorcycle::Init() {
    GetVehicleStatus()->Initialization(true, true);
    ChangeBodyColor(BodyRenderers);
    // Clears the roll lock before the body goes back to the pool, so the next user does not
    // receive a motorcycle that stands by itself.
    PoolManager::Instance()->AddBeforeReturnEvent(
        this, {this, "free roll", [this](Ref<Object>) { ConstraintsSetup(false); }});
    // The locks are lifted while the centre of mass changes and then put back as they were, so a
    // lock set earlier survives Init.
    const RotationLocks locks = MainRigidbody()->Locks;
    MainRigidbody()->Locks = {};
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    MainRigidbody()->Locks = locks;
}

// Water forbids mounting only if the body is deep in it and a sensor confirms it; without a sensor
// the motorcycle stays open to riders.
bool DrivableMotorcycle::IsAbleToEnter() const { return !(DeepInWater && WaterSensor && WaterSensor->InWater()); }

void DrivableMotorcycle::StopVehicle() {
    const auto wheels = FindAllInChildren<Wheel>();
    SetMotorTorque(wheels, 0);
    SetBrakeTorque(wheels, kParkedBrakeTorque);
    // The brakes only hold the wheels; zeroing the velocity is what halts the body at once.
    MainRigidbody()->SetVelocity(kZero);
}

void DrivableMotorcycle::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    if (BikeTrigger) {
        BikeTrigger->Host().SetActive(true);
        BikeTrigger->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->Host().SetActive(false);
}

void DrivableMotorcycle::ConstraintsSetup(bool isin) {
    // Replaces the whole set of locks rather than adding to it, so any other axis locked before is
    // released too.
    MainRigidbody()->Locks = isin ? RotationLocks{.Z = true} : RotationLocks{};
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    const Vec3 angles = Host().Euler();
    // Rolls towards half the steer value on the opposite side. For a steer of 20 the target is -10
    // degrees, and a step of 0.02 s covers 0.02 * 15 = 0.3 of the way, so an upright body moves to
    // -3.
    Host().SetEuler({angles.x, angles.y, LerpAngle(angles.z, steer * -0.5f, Time::Step() * kSteerRollRate)});
}

Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) const {
    // Entry 0 is the left side and entry 1 the right, the order IsDoorBlockedOffset relies on as
    // well.
    return VehiclePoints.EnterFromPositions.at(toLeft ? 0 : 1)->Position();
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> driver, Vec3& offset,
                                             bool /*horizontalCheckOnly*/) const {
    offset = kZero;
    const Vec3 right = Host().Right();
    const Vec3 from = driver ? driver->Position() : Host().Position();
    const bool left = Physics::CastRay({ExitRayOrigin(), -right}, ExitLeftMinDistance, blockedLayerMask).has_value();
    const bool other = Physics::CastRay({ExitRayOrigin(), right}, ExitRightMinDistance, blockedLayerMask).has_value();
    if (left) offset = VehiclePoints.EnterFromPositions.at(0)->Position() - from;
    if (other) offset = VehiclePoints.EnterFromPositions.at(1)->Position() - from;
    // Only when the rays to both sides hit something is the exit reported as blocked, and the
    // offset then leads straight up.
    if (!left || !other) return false;
    offset = kUp * ExitUpMinDistance;
    return true;
}

void DrivableMotorcycle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (!driver || !driver->DriverStatus) return;
    driver->DriverStatus->DamageEvent.Add(
        this, "drop", [this](float damage, Ref<HitEntity> owner) { OnDriverStatusDamageEvent(damage, owner); });
    // The driver may return to its pool before the motorcycle does, so its damage event is
    // released at that moment. Both references are tested because either object may be gone by
    // then. The roll lock is cleared only without a controller; otherwise somebody who has taken
    // over the ride would lose balance.
    PoolManager::Instance()->AddBeforeReturnEvent(
        driver,
        {this, "unsubscribe", [self = Ref<DrivableMotorcycle>(this), status = driver->DriverStatus](Ref<Object>) {
             if (status) status->DamageEvent.Remove(self, "drop");
             if (self && !self->controller) self->ConstraintsSetup(false);
         }});
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    // Damage without a known source does not unseat the driver. Otherwise the push points away
    // from the source and grows with the damage: 100 points give a length of 100 * 0.003 = 0.3.
    if (!DummyDriver || !owner) return;
    const Vec3 away =
        -Normalized(owner->Host().Position() - DummyDriver->Host().Position()) * (damage * DamageForDropMultipler);
    DummyDriver->DropRagdoll(owner, away, !DummyDriver->DriverStatus->IsDead(), false, 0);
    FreeRoll();
}

void DrivableMotorcycle::FreeRoll() { ConstraintsSetup(false); }

void DrivableMotorcycle::OnCollisionBegin(const Collision& collision) {
    DrivableVehicle::OnCollisionBegin(collision);
    if (collision.contacts.empty()) return;
    const Contact& contact = collision.contacts.front();
    // Only the part of the speed along the contact normal counts, so scraping along a wall at 10
    // m/s with 3 m/s into it gives 3 and leaves a dummy driver seated.
    const float normalSpeed = Dot(collision.relativeVelocity, contact.normal);
    if (const auto rider = controller.As<MotorcycleController>()) rider->DropFromSpeed(normalSpeed);
    if (normalSpeed <= SpeedForDrop || !DummyDriver) return;
    const auto other = collision.object ? collision.object->FindInChildren<VehicleStatus>() : nullptr;
    // The driver of the other vehicle is named as the cause; hitting something that is no vehicle
    // passes null.
    DummyDriver->DropRagdoll(other ? other->GetVehicleDriver() : nullptr, contact.normal,
                             !DummyDriver->DriverStatus->IsDead(), false, 0);
    FreeRoll();
}

}  // namespace Game::Vehicle

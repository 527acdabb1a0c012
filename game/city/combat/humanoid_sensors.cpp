#include "game/city/combat/humanoid_sensors.hpp"

#include "engine/physics/collider.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(SmartHumanoidCollisionTrigger) { FIELDS(SensorType, HumanoidController); }

void SmartHumanoidCollisionTrigger::OnTriggerContinue(Collider& /*other*/) {
    HumanoidController->UpdateSensorInfo(SensorType);
}

DESCRIBE(NPCSensor) { FIELDS(DebugLog, SmartNpcController); }

void NPCSensor::OnTriggerBegin(Collider& other) {
    if (!SmartNpcController->IsInited()) return;
    if (DebugLog) Log::Info("{} sees {}", Host().Path(), other.Host().Name());
    // A car's body collider sits under its status, which is a hit entity too; whether a car is a target at all
    // depends on who drives it, so a vehicle's status is taken the vehicle's way.
    const auto entity = other.FindInParents<HitEntity>();
    const auto vehicle = other.FindInParents<Vehicle::DrivableVehicle>();
    if (entity && (!vehicle || !entity.As<Vehicle::VehicleStatus>())) return SmartNpcController->AddTarget(entity);
    if (!vehicle) return;
    if (!vehicle->CurrentDriver) {
        if (SmartNpcController->VehiclesAsTargets) SmartNpcController->AddTarget(vehicle->GetVehicleStatus(), true);
    } else if (vehicle->DriverIsVulnerable()) {
        SmartNpcController->AddTarget(vehicle->CurrentDriver, true);
    } else {
        SmartNpcController->AddTarget(vehicle->GetVehicleStatus());
    }
}

void NPCSensor::OnTriggerEnd(Collider& other) {
    if (const auto entity = other.FindInParents<HitEntity>()) SmartNpcController->RemoveTarget(entity, true);
}

}  // namespace Game::Enemy

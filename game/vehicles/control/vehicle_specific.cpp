/*
 * Fetches a vehicle's seat model from the pool, mounts it on a parent and lets it take on the look
 * of the body.
 */
#include "game/vehicles/control/vehicle_specific.hpp"

#include "engine/audio/sound.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(VehicleSpecific) {
    FIELDS(Name, Skeleton, SkeletonDead, DriverStatusPosition, DriverStatusRotation, PlayerOnlySkeleton,
           PlayerOnlyDeadSkeleton, PlayerDriverStatusPosition, PlayerDriverStatusRotation);
    FIELDS(MaxLength, MaxHeight, MaxWidth, HasRadio, forceGetOutAnimationLength, PullForce, EngineTorque, RotateForce,
           BrakeTorque, SteerMaxAngle, ArrowPosOffset);
}

DESCRIBE(VehicleSound) { FIELDS(GearShiftSound, EngineSounds); }

// `body` needs a VehicleSpecificPrefab, which VehicleController checks before it calls. The caller
// has to return the model to the pool. PaintLike does nothing in the base class, so a plain model
// keeps its own look.
Ref<VehicleSpecific> VehicleSpecific::TakeFor(DrivableVehicle& body, Ref<Object> parent) {
    const auto model = GlobalComponent::PoolManager::Instance()->GetFromPool(body.VehicleSpecificPrefab);
    Mount(model->Host(), parent);
    model->PaintLike(body);
    return model;
}

}  // namespace Game::Vehicle

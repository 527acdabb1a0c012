#pragma once

#include "engine/engine.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

namespace engine {
class Sound;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// The seat and door model of a vehicle, with the figures that belong to that model.
class VehicleSpecific : public engine::Component {
public:
    static void Describe(engine::Type<VehicleSpecific>& type);

    engine::Ref<engine::Object> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    engine::Ref<engine::Object> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
    /// Takes the seat model of `body` from its pool and puts it on `parent`, looking like that body.
    static engine::Ref<VehicleSpecific> TakeFor(DrivableVehicle& body, engine::Ref<engine::Object> parent);

    VehicleList Name = VehicleList::None;
    /// The seated driver, alive and dead. Each holds "metarig/hips".
    engine::Ref<engine::Object> Skeleton;
    engine::Ref<engine::Object> SkeletonDead;
    engine::Vec3 DriverStatusPosition;
    engine::Vec3 DriverStatusRotation;
    engine::Ref<engine::Object> PlayerOnlySkeleton;
    engine::Ref<engine::Object> PlayerOnlyDeadSkeleton;
    engine::Vec3 PlayerDriverStatusPosition;
    engine::Vec3 PlayerDriverStatusRotation;
    float MaxLength = 3;
    float MaxHeight = 2;
    float MaxWidth = 2.5f;
    bool HasRadio = false;
    /// Seconds that pulling the driver out takes.
    float forceGetOutAnimationLength = 3;
    /// For computer drivers.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;
    /// Of the direction arrow over the vehicle.
    engine::Vec3 ArrowPosOffset;

private:
    virtual void PaintLike(DrivableVehicle& /*body*/) {}
};

/// The engine clips of a vehicle.
class VehicleSound final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleSound>& type);

    engine::Ref<engine::Sound> GearShiftSound;
    /// One loop for each gear; the last serves the higher ones.
    std::vector<engine::Ref<engine::Sound>> EngineSounds;
};

}  // namespace Game::Vehicle

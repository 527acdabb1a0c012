#pragma once

#include "engine/animation/animator.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

class BikeTrigger;

/// The body of a bicycle, whose animator moves the rider's bones. It is not set up again when it is reused.
class DrivableBike : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableBike>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    void Init() override {}
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    engine::Ref<engine::Animator> animator() const { return Find<engine::Animator>(); }

    /// The root of the rider's skeleton.
    engine::Ref<engine::Object> metarig;
    engine::Ref<engine::Object> DriverStatPoint;
    engine::Ref<Vehicle::BikeTrigger> BikeTrigger;
};

}  // namespace Game::Vehicle

#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace engine {
class Wheel;
}

namespace Game::Vehicle {

class SteeringWheels;

/// A body on wheels, with doors.
class DrivableCar : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableCar>& type);

    void DeInit() override;
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool IsAbleToEnter() const override;
    /// Shows the door model for the length of its animation. For computer drivers: a controller opens the player's
    /// door.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void Drive(engine::Ref<Character::Player> driver) override;
    /// Works against the body's roll.
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;

    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    std::vector<engine::Ref<engine::Wheel>> wheels;

protected:
    void OnCreate() override;

private:
    engine::Routine KeepDoorModel(float seconds);
    void ReturnDoorModel();
    void OnDoorModelReturn(engine::Ref<engine::Object> model);

    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<VehicleSpecific> vehicleSpecific;
    engine::RoutineHandle doorRoutine;
    bool whileDoorOpenLock = false;
};

/// The car that a robot hero folds into. It lives on the robot's health.
class DrivableCarForTransformer final : public DrivableCar {
public:
    void Init() override;
    bool IsAbleToEnter() const override { return true; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
};

}  // namespace Game::Vehicle

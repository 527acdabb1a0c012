#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

/// The body of a walking machine. Its animations walk and turn it; while driven it cannot tip over.
class DrivableMech : public Vehicle::DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableMech>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Mech; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    /// Turning about the vertical stays free.
    void FreezeRotation(bool freeze);
    engine::Ref<MechGunController> GunController() const { return gunControll; }

    engine::Ref<engine::Object> GunControllerPrefab;
    engine::Ref<MechAnimationController> AnimationController;
    engine::Ref<engine::Object> rotatedPart;
    engine::Ref<engine::Object> LasergunPoint1;
    engine::Ref<engine::Object> LasergunPoint2;
    /// The launcher's muzzle; the launcher hangs on its parent.
    engine::Ref<engine::Object> LauncherPoint1;

private:
    engine::Ref<MechGunController> gunControll;
};

}  // namespace Game::Mech

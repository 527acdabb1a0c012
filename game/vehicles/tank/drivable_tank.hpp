#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace engine {
class MeshDrawer;
class Wheel;
}  // namespace engine

namespace Game::Vehicle {

class TankGunController;

/// The body of a tank: tracks on wheels of each side, and a turret that the player's gun turns while he drives.
class DrivableTank : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableTank>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    void DeInit() override;
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    /// Whatever the tank rolls over is as good as dead.
    void ExplosionCollisionCar(engine::Ref<VehicleStatus> car) const;
    engine::Ref<TankGunController> GunControll() const { return gunControll; }

    engine::Ref<engine::Object> GunController;
    std::vector<engine::Ref<engine::Object>> WheelTransformLeft;
    std::vector<engine::Ref<engine::Object>> WheelTransformsRight;
    std::vector<engine::Ref<engine::Wheel>> WheelCollidersLeft;
    std::vector<engine::Ref<engine::Wheel>> WheelCollidersRight;
    std::vector<engine::Ref<engine::Object>> UselessGearTransformsLeft;
    std::vector<engine::Ref<engine::Object>> UselessGearTransformsRight;
    std::vector<engine::Ref<engine::Object>> TrackBoneTransformsLeft;
    std::vector<engine::Ref<engine::Object>> TrackBoneTransformsRight;
    engine::Ref<engine::MeshDrawer> TrackObjectLeft;
    engine::Ref<engine::MeshDrawer> TrackObjectRight;
    engine::Ref<engine::Object> ExhaustGasPoint;
    /// The turret, with a body of its own on a hinge; the barrel; the tip of the barrel.
    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> MainGun;
    engine::Ref<engine::Object> MainGunOut;

protected:
    void OnCollisionSpecific(const engine::Collision& collision) override;

private:
    engine::Ref<TankGunController> gunControll;
};

/// The tank that a robot hero folds into. It lives on the robot's health.
class DrivableTankForTransformer final : public DrivableTank {
public:
    void Init() override;
    bool IsAbleToEnter() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return true; }
};

}  // namespace Game::Vehicle

#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace engine {
class Speaker;
}

namespace Game::Vehicle {

class AircraftGunController;

/// The body of an aeroplane. Water stops it and hurts its pilot.
class DrivableAircraft : public DrivableVehicle, public engine::TriggerListener {
public:
    static void Describe(engine::Type<DrivableAircraft>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Aircraft; }
    void Init() override;
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void DeInit() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    bool IsGrounded() const;

    engine::Ref<engine::Object> GunController;
    engine::Ref<engine::Object> MinigunPoint;
    std::vector<engine::Ref<engine::Object>> RocketsPoints;
    engine::Ref<engine::Object> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;
    engine::Ref<engine::Speaker> EngineSound;

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    /// Every step that it touches water.
    void OnTriggerContinue(engine::Collider& other) override;

    float bladesRotateSpeed = 0;
    engine::Ref<AircraftGunController> gunControllerLocal;
    engine::Ref<engine::Speaker> audioSource;
};

/// The aeroplane that a robot hero folds into: water hurts it instead of drowning its pilot.
class DrivableAircraftForTransformer final : public DrivableAircraft {
public:
    static constexpr float DamagePerDrow = 10;

    bool IsAbleToEnter() const override { return true; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }

protected:
    void OnStep() override;
};

}  // namespace Game::Vehicle

#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace engine {
class Speaker;
}

namespace Game::Vehicle {

class HelicopterGunController;

/// The body of a helicopter. Its blades spin down while nobody flies it, unless it was started cold.
class DrivableHelicopter : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableHelicopter>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    void Init() override;
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void DeInit() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;
    /// For a pilot who takes off at once: the blades turn already, and go on turning without a controller.
    void ColdStartEngine();
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    bool IsGrounded() const;

    engine::Ref<engine::Object> GunController;
    engine::Ref<engine::Object> MinigunPoint;
    std::vector<engine::Ref<engine::Object>> RocketsPoints;
    std::vector<engine::Ref<engine::Object>> BigBlade;
    engine::Ref<engine::Object> SmallBlade;
    engine::Ref<engine::Object> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void TurnBlades();

    /// Degrees a step.
    float bladesRotateSpeed = 0;
    engine::Ref<HelicopterGunController> gunControllerLocal;
    engine::Ref<engine::Speaker> bladesAudioSource;
    float maxBladeRotateSpeed = 20;
    bool isColdStart = false;
};

/// The helicopter that a robot hero folds into: water hurts it instead of drowning its pilot.
class DrivableHelicopterForTransformer final : public DrivableHelicopter {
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

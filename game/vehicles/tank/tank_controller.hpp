#pragma once

#include "engine/core/curve.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"

namespace engine {
class MeshDrawer;
class Sound;
class Wheel;
}  // namespace engine

namespace Game::Vehicle {

/// Drives a tank by the wheels under its two tracks: throttle on both, steering more on one side than the other, and
/// a turn on the spot when it stands. It also rolls the wheels, tracks and sprockets that are only for the eye.
class TankController : public VehicleController {
public:
    static void Describe(engine::Type<TankController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Tank; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Abandon() override;
    void DisableEngine() override;
    void Drowning() override;
    bool EngineEnabled() const { return engineEnabled; }
    /// Three times metres a second, which is what `MaxSpeed` and the thresholds are compared with.
    float DisplaySpeed() const { return speed; }

    float TrackOffset = 0;
    float TrackScrollSpeedMultipler = 1;
    /// The share of `EngineTorque` by display speed.
    engine::Curve EngineTorqueCurve;
    float EngineTorque = 250;
    float BrakeTorque = 250;
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;
    /// Radians a second squared.
    float SteerTorque = 3;
    engine::Ref<engine::Sound> EngineRunningAudioClip;
    engine::Ref<engine::Object> WheelSlipPrefab;

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    using Wheels = std::vector<engine::Ref<engine::Wheel>>;
    using Parts = std::vector<engine::Ref<engine::Object>>;

    void CopyTrackParts();
    void TakeSlipEffects();
    void ReturnSlipEffects();
    void TurnGears(const Parts& gears, const Wheels& side, const std::vector<float>& angles) const;
    void Pull();
    void PullSide(const Wheels& side, float sign) const;
    void TurnOnTheSpot();
    void Brake() const;
    void ReadInputs();
    void PlayEngine();
    void ShowSide(const Wheels& side, const Parts& wheels, const Parts& bones, std::vector<float>& angles) const;
    void ScrollTrack(engine::Ref<engine::MeshDrawer> track, const std::vector<float>& angles) const;
    void LetGo();

    Parts WheelTransformLeft;
    Parts WheelTransformsRight;
    Wheels WheelCollidersLeft;
    Wheels WheelCollidersRight;
    Parts UselessGearTransformsLeft;
    Parts UselessGearTransformsRight;
    Parts TrackBoneTransformsLeft;
    Parts TrackBoneTransformsRight;
    engine::Ref<engine::MeshDrawer> TrackObjectLeft;
    engine::Ref<engine::MeshDrawer> TrackObjectRight;
    engine::Ref<engine::Object> ExhaustGasPoint;

    bool reversing = false;
    Wheels allWheelColliders;
    std::vector<engine::Ref<engine::Object>> slipEffects;
    std::vector<float> rotationValueLeft;
    std::vector<float> rotationValueRight;
    float speed = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    float currentVolume = 1;
};

}  // namespace Game::Vehicle

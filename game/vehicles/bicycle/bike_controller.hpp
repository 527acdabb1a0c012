#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace engine {
class Animator;
class Wheel;
}  // namespace engine

namespace Game::Vehicle {

/// Pedals a bicycle: pedalling costs stamina, the rider hops with the jump button, and the bike is held upright while
/// it touches the ground. A hard knock throws him off.
class BikeController final : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;
    /// Metres a second.
    static constexpr float DropSpeed = 14.8f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    /// Newtons.
    static constexpr float jumpForce = 160000;
    /// Kilometres an hour below which reverse gets torque.
    static constexpr float kReverseTopSpeed = 10;
    /// Stamina at or below which the rider stops pedalling.
    static constexpr float kTiredStamina = 10;

    static void Describe(engine::Type<BikeController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Bicycle; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Abandon() override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    void Jump();
    float CalcSpeedKmh() const;
    bool BothWheelsInTheAir() const;

    float EngineTorque = 1500;
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    float SteerAngle = 40;
    float Speed = 0;
    float maxSpeed = 180;
    float Brake = 2500;
    float MotorInput = 0;
    bool brakingNow = false;
    float steerInput = 0;
    /// No input is taken while set: while mounting, and after a throw-off.
    bool crashed = false;
    bool reversing = false;
    float leanInput = 0;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void ReadInputs();
    void Pedal();
    void Drive();
    void ApplyBrakes();
    engine::Routine ThrowOff();
    void Forget();

    engine::Ref<engine::Wheel> FrontWheelCollider;
    engine::Ref<engine::Wheel> RearWheelCollider;
};

/// Plays the pedalling of the rider and the bike through the bike's animator, and blends the player's skeleton onto
/// the saddle before he may pedal.
class BikeAnimatorController final : public engine::Component {
public:
    static constexpr float maxAnimatorSpid = 4;
    static constexpr float tweakingTimeout = 0.3f;

    static void Describe(engine::Type<BikeAnimatorController>& type);

    void Init(engine::Ref<engine::Animator> anim);
    void DeInit();

    // Each writes its parameter of the rider's animator, when there is one.
    void SetSteerAnimationState(float steer) const { Write("Steer", steer); }
    void SetSpeedAnimationState(float speed) const { Write("Speed", speed); }
    void SetDirectionAnimationState(int direction) const { Write("Direction", direction); }
    void SetReversAnimationState(bool reversing) const { Write("Revers", reversing); }
    void SetSitAnimationState(bool sitting) const { Write("Sit", sitting); }
    void SetEnterAnimationState(bool entering) const { Write("Enter", entering); }

    /// Seconds from the start of mounting until pedalling.
    float TimeToSit = 1;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    engine::Routine SitDown();
    void Write(const char* parameter, float value) const;
    void Write(const char* parameter, int value) const;
    void Write(const char* parameter, bool value) const;

    bool sit = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<BikeController> bikeController;
    bool isTweaking = false;
    float tweakingTimer = 0;
};

}  // namespace Game::Vehicle

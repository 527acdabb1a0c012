#pragma once

#include "engine/engine.hpp"
#include "game/camera_input/director/mode_type.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

namespace engine {
class Body;
class Speaker;
struct Collision;
}  // namespace engine
namespace Game::Character {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// The base of the pooled driving logic that is attached to a body while the player drives it.
class VehicleController : public engine::Component {
public:
    static void Describe(engine::Type<VehicleController>& type);

    virtual Vehicle::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Vehicle::DrivableVehicle& drivableVehicle);
    /// Plays the vehicle's part of getting in.
    virtual void Animate(engine::Ref<Vehicle::DrivableVehicle> /*drivableVehicle*/) {}
    /// The callback runs when it has finished, which may be after a door animation.
    virtual void DeInit(std::function<void()> callbackAfterDeInit);
    /// Ends the drive at once and without a callback, because the body is going away.
    virtual void Abandon();
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const engine::Collision& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    /// Lasts until the next step outside deep water.
    virtual void DisableEngine() { engineEnabled = false; }
    /// Whether the driver can step out calmly.
    virtual bool EnabledToExit() const { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle);

    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    engine::Ref<engine::Speaker> EngineAudioSource;
    engine::Ref<engine::Speaker> BrakeAudioSource;

    bool IsInitialized = false;
    engine::Ref<engine::Body> MainRigidbody;
    engine::Ref<Vehicle::DrivableVehicle> DrivableVehicle;
    engine::Ref<Vehicle::VehicleSpecific> VehicleSpecific;

protected:
    void OnStep() override;

    engine::Ref<Character::Player> player;
    engine::Vec3 primordialCenterOfMass;
    bool engineEnabled = true;

private:
    void StartEngineSound();
    void Release();
};

}  // namespace Game::Vehicle

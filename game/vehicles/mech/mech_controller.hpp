#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace engine {
class Sound;
}
namespace Game::Character {
class InputManager;
}

namespace Game::Mech {

class DrivableMech;
class MechAnimationController;

/// What the driver of a walking machine asks of it.
struct MechInputs {
    static void Describe(engine::Type<MechInputs>& type);

    engine::Vec3 camMove;
    /// x turns, y walks.
    engine::Vec2 move;
    engine::Vec3 lookPos;
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

/// Drives a walking machine on two legs: the stick and buttons go to its animator, and its steps are heard.
class MechController : public Vehicle::VehicleController {
public:
    static void Describe(engine::Type<MechController>& type);

    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    const MechInputs& Inputs() const { return inputs; }

    engine::LayerMask GroundMask;
    engine::Ref<engine::Sound> FootStepsClip;
    engine::Ref<engine::Sound> IdleClip;
    engine::Ref<engine::Sound> StadUp;
    engine::Ref<engine::Sound> SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

protected:
    void OnStep() override;
    virtual void Footsteps();
    /// Plays a sound that holds off the steps until it has ended.
    void PlaySpecial(engine::Ref<engine::Sound> clip);

    float timerForSpecialSound = 0;
    engine::Ref<DrivableMech> drivableMech;
    engine::Ref<MechAnimationController> animationController;
    engine::Ref<Character::InputManager> inputManager;
    MechInputs inputs;
};

/// A walking machine that also turns on the spot by buttons, with sounds for its turns.
class MechBigfootController final : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    static void Describe(engine::Type<MechBigfootController>& type);

    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;

    engine::Ref<engine::Sound> toSideRotation;
    engine::Ref<engine::Sound> toBackRotation;

protected:
    void Footsteps() override;
};

/// A walking machine on many legs that lies flat on the ground under it and turns its upper part with the camera.
class MechSpiderController final : public MechController {
public:
    static constexpr float RayDistance = 2;
    static constexpr float CameraOffset = -100;

    static void Describe(engine::Type<MechSpiderController>& type);

    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Object> cameraTransform;
    engine::Quat targetRotation;
    /// Of the ground below, or straight up when there is none.
    engine::Vec3 groundNormal = engine::kUp;
};

}  // namespace Game::Mech

#pragma once

#include "game/foundation/pools/initable.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

namespace engine {
class Animator;
class MeshDrawer;
}  // namespace engine

namespace Game::Vehicle {

/// The model of a car with doors that open, brake lights and engine sounds.
class CarSpecific : public VehicleSpecific, public GlobalComponent::IInitable {
public:
    static void Describe(engine::Type<CarSpecific>& type);

    /// None for a model that is not a car's or has no engine sounds.
    static engine::Ref<engine::Sound> FirstEngineSound(engine::Ref<VehicleSpecific> model);

    CarSpecific() { HasRadio = true; }

    /// It is painted by whoever takes it, who knows the body.
    void Init() override {}
    /// Undoes what the door animation left behind.
    void DeInit() override;
    /// Does nothing without an animator.
    void AnimateDoor(VehicleDoor door, bool isGettingIn);
    /// Whether a driver in the seat is shut in from the sun: the cabin is closed and every part of the body, each door
    /// too, is where it rests.
    bool ShutsInDriver() const;

    engine::Ref<engine::Animator> CarAnimator;
    /// Seconds.
    float GetOutAnimationTime = 3;
    float PitchOffset = 0;
    std::vector<engine::Ref<engine::Object>> Taillights;
    engine::Ref<engine::Sound> GearShiftSound;
    std::vector<engine::Ref<engine::Sound>> EngineSounds;
    engine::Ref<engine::Sound> BrakeSound;
    std::vector<engine::Ref<engine::MeshDrawer>> BodyRenderers;
    /// Whether the body, roof and glass wholly hide a driver in the seat from the sun, so that the driver's own
    /// shadow adds nothing while the doors are shut.
    bool ClosedCabin = false;

private:
    void PaintLike(DrivableVehicle& body) override;
};

}  // namespace Game::Vehicle

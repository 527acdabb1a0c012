#pragma once

#include "engine/animation/animator.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a bicycle, whose animator moves the rider's bones.
class DrivableBike : public DrivableVehicle {
public:
    // TODO(vehicles): the rest of this kind of body, with its controller
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    engine::Ref<engine::Animator> animator() const { return Find<engine::Animator>(); }

    /// The root of the rider's skeleton.
    engine::Ref<engine::Object> metarig;
};

}  // namespace Game::Vehicle

#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a shark. It lives in the water: it never drowns, and is on the ground only out of it.
class DrivableShark : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableShark>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Shark; }
    /// Out of the water: whether the ground lies within half the body's length below its middle.
    void CheckLocationOnGround() override;

    float RigidbodyMaxDrag = 0;
    engine::LayerMask GroundLayerMask;

protected:
    /// No slow check of its sector, no water check and no drowning.
    void OnStep() override { CheckLocationOnGround(); }
};

/// The shark that a robot hero becomes. It lives on the robot's health.
class DrivableSharkForTransformer final : public DrivableShark {
public:
    void Init() override { InitStatus(false); }
    bool IsAbleToEnter() const override { return true; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
};

}  // namespace Game::Vehicle

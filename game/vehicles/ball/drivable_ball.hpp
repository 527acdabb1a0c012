#pragma once

#include "game/vehicles/car/drivable_car.hpp"

namespace Game::Vehicle {

/// The ball that a robot hero rolls up into: a car body in all but its wheels, and its mark on the map follows the
/// camera.
class DrivableBallForTransformer final : public DrivableCar {
public:
    engine::Ref<engine::Object> GetMiniMapIconTarget() const override;
    /// It has no wheels to ask; its controller looks for the ground itself.
    void CheckLocationOnGround() override {}

protected:
    /// Skips the car's own creation, which sets up the wheels that a ball has not.
    void OnCreate() override { DrivableVehicle::OnCreate(); }  // NOLINT(bugprone-parent-virtual-call)
};

}  // namespace Game::Vehicle

/*
 * Declares a component that ties a box collider to its vehicle, both looked up on demand.
 */
#pragma once

#include "engine/physics/collider.hpp"

namespace Game::Vehicle {

class DrivableVehicle;

/// The box by which sensors know a vehicle.
class VehicleSource final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleSource>& type);

    engine::Ref<engine::BoxCollider> SourceCollider() const;
    engine::Ref<DrivableVehicle> RootVehicle() const;
    void SetRootVehicle(engine::Ref<DrivableVehicle> vehicle) { owner = vehicle; }

private:
    // Both references are mutable so that the const getters can fill them on the first call.
    mutable engine::Ref<engine::BoxCollider> sourceCollider;
    mutable engine::Ref<DrivableVehicle> owner;
};

}  // namespace Game::Vehicle

#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Vehicle {

class DrivableVehicle;

/// Hands the collisions of a part that has its own rigid body, such as a turret, to the vehicle.
class OnCollisionEnterRerouting final : public engine::Component, public engine::CollisionListener {
public:
    static void Describe(engine::Type<OnCollisionEnterRerouting>& type);

    void OnCollisionBegin(const engine::Collision& collision) override;

    engine::Ref<DrivableVehicle> Reciever;
};

}  // namespace Game::Vehicle

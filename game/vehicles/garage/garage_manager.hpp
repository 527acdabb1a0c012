#pragma once

#include "game/foundation/services/service.hpp"

class ControlableObjectRespawner;
namespace Game::Items {
class GameItemVehicle;
}
namespace Game::Vehicle {
class GarageSensor;
}

/// Remembers the vehicle that the player chose, and keeps one waiting at the garage.
class GarageManager final : public engine::Component {
public:
    static void Describe(engine::Type<GarageManager>& type);
    static engine::Ref<GarageManager> Instance() { return Service<GarageManager>::Found(); }

    /// Puts the stored choice on the spot.
    void ResetVehicle();
    void SetVehicle(engine::Ref<Game::Items::GameItemVehicle> item);

    engine::Ref<ControlableObjectRespawner> MainRespawner;
    engine::Ref<Game::Vehicle::GarageSensor> GarageSensor;

private:
    void OnCreate() override { Service<GarageManager>::Register(this); }
    void OnStart() override { ResetVehicle(); }
};

#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/listeners.hpp"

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
    mutable engine::Ref<engine::BoxCollider> sourceCollider;
    mutable engine::Ref<DrivableVehicle> owner;
};

/// Hands the collisions of a part that has its own rigid body, such as a turret, to the vehicle.
class OnCollisionEnterRerouting final : public engine::Component, public engine::CollisionListener {
public:
    static void Describe(engine::Type<OnCollisionEnterRerouting>& type);

    void OnCollisionBegin(const engine::Collision& collision) override;

    engine::Ref<DrivableVehicle> Reciever;
};

/// Hides its models while the player sits in a vehicle.
class HideMe final : public engine::Component {
public:
    static void Describe(engine::Type<HideMe>& type);

    std::vector<engine::Ref<engine::Object>> Models;

private:
    void OnFrame() override;

    bool isHiden = false;
};

/// Marks an aircraft; it has no behaviour.
class AircraftSpeed final : public engine::Component {};

}  // namespace Game::Vehicle

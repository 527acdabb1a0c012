#pragma once

#include "engine/physics/listeners.hpp"
#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class ControlableObjectRespawner;

namespace Game::Vehicle {

class VehicleSource;

/// The trigger over the garage's spot. It clears the spot for a newly chosen vehicle, and waits while it is blocked.
class GarageSensor final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<GarageSensor>& type);
    static engine::Ref<GarageSensor> Instance() { return Service<GarageSensor>::Registered(); }

    void SpawnNewVehicle(engine::Ref<engine::Object> vehicle);
    /// Also returns the vehicles on the spot to their pools, when nothing else is in the way.
    bool CheckSpawnAvaible();

    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerContinue(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    engine::Ref<ControlableObjectRespawner> GarageRespawner;

private:
    static constexpr float kRetrySeconds = 1;

    void OnCreate() override { Service<GarageSensor>::Register(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void Retry();

    std::vector<engine::Ref<VehicleSource>> enteredVehicles;
    SlowUpdateProc slowUpdateProc{[this] { Retry(); }, kRetrySeconds};
    /// Something that is not a vehicle stood on the spot since the last retry.
    bool garageOccupied = false;
    bool spawnRequest = false;
    engine::Ref<engine::Object> newVehicle;
};

}  // namespace Game::Vehicle

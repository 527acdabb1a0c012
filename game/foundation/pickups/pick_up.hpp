#pragma once

#include "engine/physics/listeners.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::GlobalComponent {

/// A spinning thing that the player takes by touching it, on foot or in a vehicle. It leaves with its sector.
class PickUp : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PickUp>& type);

    /// Each kind has its effect first, and then calls this.
    virtual void TakePickUp();

    engine::Ref<engine::Object> RotateCenter;

private:
    static constexpr float kSectorCheckSeconds = 2;

    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

    void CheckSector();
    void ReturnPickup();

    SlowUpdateProc slowUpdateProc{[this] { CheckSector(); }, kSectorCheckSeconds};
};

}  // namespace Game::GlobalComponent

#pragma once

#include "engine/engine.hpp"
#include "engine/physics/listeners.hpp"

namespace Game::Vehicle {

class VehicleController;

/// The volume round the rider of a bicycle or motorcycle: whatever enters it throws him off. Its layer must meet only
/// solid obstacles.
class BikeTrigger final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<BikeTrigger>& type);

    /// Takes the controller of the body above it.
    void Init();

    engine::Ref<VehicleController> controller;

private:
    void OnCreate() override;
    void OnTriggerBegin(engine::Collider& other) override;

    static inline int collisionSensorLayerNumber = -1;
};

}  // namespace Game::Vehicle

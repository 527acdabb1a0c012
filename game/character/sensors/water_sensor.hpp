#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Character {

/// What a sensor has found around and below it.
struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Knows whether its collider is in a water volume, and how high that water stands.
class WaterSensor : public engine::Component, public engine::TriggerListener {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    static void Describe(engine::Type<WaterSensor>& type);

    virtual void Init() { CheckSurface(); }
    virtual void Reset();
    virtual void CheckSurface();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    /// Keeps its value after leaving the water.
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    bool DebugLog = false;

protected:
    static engine::LayerMask WaterLayer();
    void OnStep() override { CheckSurface(); }

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void ForgetVolumes();

    /// The water triggers that it is in.
    std::vector<engine::Ref<engine::Collider>> volumes;
};

}  // namespace Game::Character

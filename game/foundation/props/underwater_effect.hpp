#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Camera;
}

/// The look under water: close fog of the water's colour instead of the sky, while the camera is below the surface.
class UnderwaterEffect final : public engine::Component {
public:
    static void Describe(engine::Type<UnderwaterEffect>& type);
    static engine::Ref<UnderwaterEffect> Instance() { return Service<UnderwaterEffect>::Found(); }

    void SetDepth(float waterHeight) { depth = waterHeight; }
    void EnableEffect();
    void DisableEffect();
    bool EffectEnabled() const { return effectEnabled; }

    engine::Color FogColor{0.1f, 0.35f, 0.45f};
    float FogDensity = 0;
    /// Metres at which the fog hides everything.
    float FogStartDistance = 30;
    /// The height of the water under the camera, as the hero's sensor last found it.
    float depth = kNoWater;

private:
    static constexpr float kNoWater = -1000;
    /// The share of the fog's reach at which it begins.
    static constexpr float kFogBegins = 0.25f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { DisableEffect(); }
    void TakeCamera();

    /// The fog above water, as it was when the camera went under.
    engine::Color noramalColor;
    bool normalFog = false;
    float normalFogStart = 0;
    float normalFogEnd = 0;
    engine::Ref<engine::Camera> gameCamera;
    bool effectEnabled = false;
};

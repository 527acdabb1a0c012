#include "game/foundation/props/underwater_effect.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"

using namespace engine;

DESCRIBE(UnderwaterEffect) {
    FIELDS(FogColor, FogDensity, FogStartDistance, depth);
    STATE(noramalColor, gameCamera, effectEnabled);
    GETTERS(EffectEnabled);
    METHODS(SetDepth, EnableEffect, DisableEffect);
}

void UnderwaterEffect::OnCreate() {
    Service<UnderwaterEffect>::RegisterFirst(this);
    noramalColor = Atmosphere::Current().FogColor;
}

void UnderwaterEffect::OnStart() { TakeCamera(); }

// The scene may still be arriving when this starts.
void UnderwaterEffect::TakeCamera() {
    if (const auto director = Game::Character::CameraManager::Instance()) gameCamera = director->ViewCamera;
}

void UnderwaterEffect::OnFrame() {
    if (!gameCamera) TakeCamera();
    if (gameCamera && gameCamera->Host().Position().y <= depth) {
        EnableEffect();
        return;
    }
    DisableEffect();
    depth = kNoWater;
}

void UnderwaterEffect::EnableEffect() {
    if (effectEnabled) return;
    if (!gameCamera) TakeCamera();
    if (!gameCamera) return;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.Fog = true;
    atmosphere.FogEnd = FogStartDistance;
    atmosphere.FogStart = FogStartDistance * kFogBegins;
    atmosphere.FogColor = FogColor;
    gameCamera->Clear = Backdrop::Color;
    gameCamera->Background = FogColor;
    effectEnabled = true;
}

// The fog of the quality level comes back only with its next change, as the settings switch it.
void UnderwaterEffect::DisableEffect() {
    if (!effectEnabled) return;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.FogColor = noramalColor;
    atmosphere.Fog = false;
    if (gameCamera) gameCamera->Clear = Backdrop::Sky;
    effectEnabled = false;
}

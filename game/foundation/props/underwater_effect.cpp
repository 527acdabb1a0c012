/*
 * Each frame compares the camera's height with depth and switches the fog and the camera's
 * backdrop to the underwater look or back. EnableEffect saves the fog it finds before overwriting
 * it, and DisableEffect restores it. A reported depth lasts only until a frame finds the camera
 * above it, so SetDepth has to be called again before the next dive.
 */
#include "game/foundation/props/underwater_effect.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"

using namespace engine;

DESCRIBE(UnderwaterEffect) {
    FIELDS(FogColor, FogDensity, FogStartDistance, depth);
    STATE(noramalColor, normalFog, normalFogStart, normalFogEnd, gameCamera, effectEnabled);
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
    // With depth 3 a camera at 2 is under water; once it rises to 4, depth becomes -1000, and
    // sinking back to 2 changes nothing until a new height is reported.
    depth = kNoWater;
}

void UnderwaterEffect::EnableEffect() {
    // Without this return a second call would save the underwater fog as the normal one, and the
    // look above water would be lost.
    if (effectEnabled) return;
    if (!gameCamera) TakeCamera();
    if (!gameCamera) return;
    Atmosphere& atmosphere = Atmosphere::Current();
    noramalColor = atmosphere.FogColor;
    normalFog = atmosphere.Fog;
    normalFogStart = atmosphere.FogStart;
    normalFogEnd = atmosphere.FogEnd;
    atmosphere.Fog = true;
    atmosphere.FogEnd = FogStartDistance;
    // With the default distance of 30 the fog begins at 7.5.
    atmosphere.FogStart = FogStartDistance * kFogBegins;
    atmosphere.FogColor = FogColor;
    gameCamera->Clear = Backdrop::Color;
    // The backdrop takes the fog's colour so that fully fogged objects blend into it.
    gameCamera->Background = FogColor;
    effectEnabled = true;
}

// The fog that the quality level set before the dive comes back with the sky.
void UnderwaterEffect::DisableEffect() {
    if (!effectEnabled) return;
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.FogColor = noramalColor;
    atmosphere.Fog = normalFog;
    atmosphere.FogStart = normalFogStart;
    atmosphere.FogEnd = normalFogEnd;
    if (gameCamera) gameCamera->Clear = Backdrop::Sky;
    effectEnabled = false;
}

/*
 * Feeds the camera's hatching material with a clock, the shared line width and the picture size in
 * every frame.
 */
#include "game/foundation/effects/post_effect_drawing_crosshatch.hpp"

#include "engine/render/camera.hpp"

using namespace engine;

DESCRIBE(PostEffectDrawingCrosshatch) {
    FIELDS(ScShader, Width);
    STATE(ChangeWidth);
}

void PostEffectDrawingCrosshatch::OnStart() {
    *ChangeWidth = Width;
    ScShader = Assets::TryLoad<Shader>("PostEffect/Drawing_Crosshatch");
}

void PostEffectDrawingCrosshatch::OnFrame() {
    // The shared width overrides this component's own, so a change to `ChangeWidth` reaches all
    // running effects.
    Width = *ChangeWidth;
    if (!ScShader) return;
    timeX += Time::Delta();
    if (timeX > kClockLimitSeconds) timeX = 0;

    const auto camera = Find<Camera>();
    // Made on first use, and again after OnDisable has dropped it.
    if (!scMaterial) {
        scMaterial = std::make_unique<Material>();
        scMaterial->Shader = ScShader;
        camera->Effect = scMaterial.get();
    }
    scMaterial->SetNumber("_TimeX", timeX);
    scMaterial->SetNumber("_Distortion", Width);
    scMaterial->SetVector("_ScreenResolution", {camera->PixelRect().Size(), 0, 0});
}

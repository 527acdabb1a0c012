#pragma once

#include "engine/render/material.hpp"

/// Makes the picture of the camera beside it look like a hatched drawing.
class PostEffectDrawingCrosshatch final : public engine::Component {
public:
    static void Describe(engine::Type<PostEffectDrawingCrosshatch>& type);

    /// The line width of all these effects. Each sets it to its own `Width` when it starts.
    static inline engine::PerRun<float> ChangeWidth;

    engine::Ref<engine::Shader> ScShader;
    float Width = 2;

private:
    static constexpr float kClockLimitSeconds = 100;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { scMaterial.reset(); }

    float timeX = 1;
    std::unique_ptr<engine::Material> scMaterial;
};

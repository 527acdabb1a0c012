#pragma once

#include "engine/render/passes/overlay.hpp"
#include "engine/render/passes/shadow_map.hpp"
#include "engine/render/passes/sky.hpp"

namespace engine::passes {

/// Runs the passes that make a picture, and holds what they keep on the device.
class Pipeline {
public:
    /// All cameras, then the screen painters.
    void DrawScreen(const gpu::Surface& screen);
    /// Fills `surface` with one camera's picture.
    void DrawCamera(const Camera& camera, const gpu::Surface& surface, int samples);

    const Renderer::Statistics& LastFrame() const { return device_.statistics; }

private:
    /// Where a picture is drawn with several samples per pixel, and where those are merged.
    struct SmoothingBuffers {
        SmoothingBuffers(int width, int height, int samples)
            : sampled(width, height, samples), merged(width, height, 1) {}

        gpu::Framebuffer sampled;
        gpu::Framebuffer merged;
        bool used = false;
    };

    void DrawWorld(const Camera& camera, const gpu::Surface& surface);
    void DrawWorldSmoothly(const Camera& camera, const gpu::Surface& surface, int samples);
    void ApplyEffect(const Material& effect, const gpu::Surface& surface);

    gpu::Device device_;
    DrawList list_;
    ShadowMap shadowMap_;
    Sky sky_;
    Overlay overlay_;
    /// By width, height and samples. Those that a frame did not use are dropped.
    std::map<std::array<int, 3>, SmoothingBuffers> smoothing_;
    Texture effectSource_{1, 1};
};

}  // namespace engine::passes

#pragma once

#include "engine/render/passes/overlay.hpp"
#include "engine/render/passes/shadow_map.hpp"
#include "engine/render/passes/sky.hpp"

namespace engine::passes {

/// Runs the passes that make a picture, and holds what they keep on the device.
class Pipeline {
public:
    /// All cameras, then the screen painters. Those that draw into a texture come first, and the first camera on the
    /// screen gathers what it sees and draws its shadows next; only then is `beforeScreen` called, and the screen
    /// drawn.
    void DrawScreen(const gpu::Surface& screen, const std::function<void()>& beforeScreen = {});
    /// Fills `surface` with one camera's picture; with what `Prepare` made of it for the same surface, if given.
    void DrawCamera(const Camera& camera, const gpu::Surface& surface, int samples, const View* prepared = nullptr);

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

    /// Gathers what the camera sees on a surface of this size and draws the shadow map that it needs.
    View Prepare(const Camera& camera, const gpu::Surface& surface);
    void DrawWorld(const View& view, const gpu::Surface& surface);
    void DrawWorldSmoothly(const Camera& camera, const gpu::Surface& surface, int samples, const View* prepared);
    void ApplyEffect(const Material& effect, const gpu::Surface& surface);

    gpu::Device device_;
    DrawList list_;
    ShadowMap shadowMap_;
    Sky sky_;
    /// The interface, which is painted before the cameras draw.
    Overlay overlay_;
    /// A camera's effect, which is drawn before the interface.
    Overlay effect_;
    /// By width, height and samples. Those that a frame did not use are dropped.
    std::map<std::array<int, 3>, SmoothingBuffers> smoothing_;
    Texture effectSource_{1, 1};
};

}  // namespace engine::passes

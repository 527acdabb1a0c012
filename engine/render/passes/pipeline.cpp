#include "engine/render/passes/pipeline.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/gpu/texture_store.hpp"
#include "engine/render/quality.hpp"

namespace engine::passes {

using gpu::Surface;

namespace {

bool CoversScreen(Ref<Camera> camera) {
    return !camera->Target && camera->Clear != Backdrop::Keep && camera->Viewport == Rect{0, 0, 1, 1};
}

/// None where the colours are kept or the sky covers them all.
std::optional<Color> ClearColor(const Camera& camera) {
    if (camera.Clear == Backdrop::Color) return camera.Background;
    if (camera.Clear == Backdrop::Sky && camera.Orthographic) return Atmosphere::Current().SkyLow;
    return {};
}

}  // namespace

void Pipeline::DrawScreen(const Surface& screen) {
    device_.statistics = {};
    const std::vector<Ref<Camera>> cameras = Camera::All();
    if (std::none_of(cameras.begin(), cameras.end(), CoversScreen)) screen.Clear(kBlack);
    for (const Ref<Camera>& camera : cameras) {
        const Surface whole = camera->Target ? camera->Target->OnDevice().AsSurface() : screen;
        DrawCamera(*camera, whole.Part(camera->PixelRect(whole.area.Size())), RenderQuality::Current().Samples);
    }
    ScreenPainter::PaintAll(overlay_);
    overlay_.Flush(device_, screen, true);

    std::erase_if(smoothing_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, buffers] : smoothing_) buffers.used = false;
}

void Pipeline::DrawCamera(const Camera& camera, const Surface& surface, int samples) {
    if (samples > 1 && camera.Clear != Backdrop::Keep) {
        DrawWorldSmoothly(camera, surface, samples);
    } else {
        DrawWorld(camera, surface);
    }
    if (camera.Effect) ApplyEffect(*camera.Effect, surface);
}

void Pipeline::DrawWorld(const Camera& camera, const Surface& surface) {
    const View view(camera, surface.area.width / surface.area.height);
    list_.Gather(view);
    if (list_.NeedsShadows()) shadowMap_.Update(device_, *view.shadows, list_);
    surface.Clear(ClearColor(camera));
    device_.SetView(view.uniforms);
    list_.DrawSolid(device_);
    if (camera.Clear == Backdrop::Sky && !camera.Orthographic) sky_.Draw(device_, view);
    list_.DrawBlended(device_);
}

void Pipeline::DrawWorldSmoothly(const Camera& camera, const Surface& surface, int samples) {
    const glm::ivec2 size(surface.area.Size());
    SmoothingBuffers& buffers =
        smoothing_.try_emplace({size.x, size.y, samples}, size.x, size.y, samples).first->second;
    buffers.used = true;
    DrawWorld(camera, buffers.sampled.Whole());
    // Samples can only be merged into the same place and format, which the window need not have.
    buffers.sampled.Whole().CopyTo(buffers.merged.Whole());
    buffers.merged.Whole().CopyTo(surface);
}

void Pipeline::ApplyEffect(const Material& effect, const Surface& surface) {
    if (effectSource_.Size() != surface.area.Size())
        effectSource_.Replace(Image(surface.area.width, surface.area.height));
    surface.CopyTo(effectSource_.OnDevice().AsSurface());
    overlay_.AddPicture(surface.area.Size(), {.texture = &effectSource_, .material = &effect});
    overlay_.Flush(device_, surface, false);
}

}  // namespace engine::passes

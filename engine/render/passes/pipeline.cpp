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

void Pipeline::DrawScreen(const Surface& screen, const std::function<void()>& beforeScreen) {
    device_.statistics = {};
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Pictures that are shown by others come first, so that what shows them this frame finds them drawn.
    const int samples = RenderQuality::Current().Samples;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->Target) continue;
        const Surface whole = camera->Target->OnDevice().AsSurface();
        DrawCamera(*camera, whole.Part(camera->PixelRect(whole.area.Size())), samples);
    }
    // The rasterizer starts on them while the rest of the frame is sent.
    device_.HandOver();
    std::vector<Ref<Camera>> onScreen;
    std::ranges::copy_if(cameras, std::back_inserter(onScreen),
                         [](const Ref<Camera>& camera) { return !camera->Target; });
    // What the first camera on the screen draws elsewhere, and the interface's triangles, go ahead of the screen's own
    // picture too.
    std::optional<View> ahead;
    if (!onScreen.empty())
        ahead.emplace(Prepare(*onScreen.front(), screen.Part(onScreen.front()->PixelRect(screen.area.Size()))));
    ScreenPainter::PaintAll(overlay_);
    overlay_.Send();
    if (beforeScreen) beforeScreen();
    if (std::none_of(cameras.begin(), cameras.end(), CoversScreen)) screen.Clear(kBlack);
    for (const Ref<Camera>& camera : onScreen) {
        const Surface surface = screen.Part(camera->PixelRect(screen.area.Size()));
        DrawCamera(*camera, surface, samples, camera == onScreen.front() ? &*ahead : nullptr);
    }
    overlay_.Flush(device_, screen, true);

    std::erase_if(smoothing_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, buffers] : smoothing_) buffers.used = false;
}

void Pipeline::DrawCamera(const Camera& camera, const Surface& surface, int samples, const View* prepared) {
    if (samples > 1 && camera.Clear != Backdrop::Keep) {
        DrawWorldSmoothly(camera, surface, samples, prepared);
    } else if (prepared) {
        DrawWorld(*prepared, surface);
    } else {
        DrawWorld(Prepare(camera, surface), surface);
    }
    if (camera.Effect) ApplyEffect(*camera.Effect, surface);
}

View Pipeline::Prepare(const Camera& camera, const Surface& surface) {
    View view(camera, surface.area.width / surface.area.height);
    list_.Gather(view);
    if (list_.NeedsShadows()) shadowMap_.Update(device_, *view.shadows, list_);
    return view;
}

void Pipeline::DrawWorld(const View& view, const Surface& surface) {
    const Camera& camera = view.camera;
    surface.Clear(ClearColor(camera));
    device_.SetView(view.uniforms);
    list_.DrawSolid(device_);
    if (camera.Clear == Backdrop::Sky && !camera.Orthographic) sky_.Draw(device_, view);
    list_.DrawBlended(device_);
}

void Pipeline::DrawWorldSmoothly(const Camera& camera, const Surface& surface, int samples, const View* prepared) {
    const glm::ivec2 size(surface.area.Size());
    SmoothingBuffers& buffers =
        smoothing_.try_emplace({size.x, size.y, samples}, size.x, size.y, samples).first->second;
    buffers.used = true;
    const Surface sampled = buffers.sampled.Whole();
    if (prepared) {
        DrawWorld(*prepared, sampled);
    } else {
        DrawWorld(Prepare(camera, sampled), sampled);
    }
    // Samples can only be merged into the same place and format, which the window need not have.
    buffers.sampled.Whole().CopyTo(buffers.merged.Whole());
    buffers.merged.Whole().CopyTo(surface);
}

void Pipeline::ApplyEffect(const Material& effect, const Surface& surface) {
    if (effectSource_.Size() != surface.area.Size())
        effectSource_.Replace(Image(surface.area.width, surface.area.height));
    surface.CopyTo(effectSource_.OnDevice().AsSurface());
    effect_.AddPicture(surface.area.Size(), {.texture = &effectSource_, .material = &effect});
    effect_.Flush(device_, surface, false);
}

}  // namespace engine::passes

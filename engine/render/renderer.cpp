#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include "engine/os/window.hpp"
#include "engine/render/gpu/program.hpp"
#include "engine/render/passes/pipeline.hpp"
#include "engine/scene/scenes.hpp"

namespace engine::Renderer {

namespace {

constexpr int kPhotographSamples = 4;

PerRun<passes::Pipeline> pipeline;
bool drawsEveryFrame = false;
/// Whether the window holds a picture that is drawn, or being drawn, and not yet shown.
bool pictureWaits = false;
/// The size of the screen when that picture was drawn.
ScreenSize waitingSize;

/// Whether a scene was loaded since the device last made what the loaded scenes need.
bool warmingDue = false;

/// The device's answers to `Supports`, by the shader's source.
PerRun<std::map<std::string, bool>> compiles;

const PhaseWork listening(Phase::RunBegin, "render", [] {
    warmingDue = false;
    Scenes::Loaded().Add({}, "render", [](const std::string&, LoadMode) { warmingDue = true; });
});

void WarmIfDue() {
    if (warmingDue && Available()) {
        warmingDue = false;
        Warm();
    }
}

const PhaseWork drawing(Phase::Draw, "render", [] {
    if (drawsEveryFrame) DrawFrame();
});

// Right after the frame's loads, so that the time goes to loading.
const PhaseWork warming(Phase::FrameEnd, "render", WarmIfDue);

/// Whether the source defines "vec4 Shade(", with any spaces.
bool DefinesShade(std::string_view source) {
    const auto spaces = [&](std::size_t at) { return source.find_first_not_of(" \t\r\n", at); };
    for (std::size_t at = source.find("vec4"); at != std::string_view::npos; at = source.find("vec4", at + 1)) {
        const std::size_t name = spaces(at + 4);
        if (name == at + 4 || name == std::string_view::npos || source.substr(name, 5) != "Shade") continue;
        const std::size_t bracket = spaces(name + 5);
        if (bracket != std::string_view::npos && source[bracket] == '(') return true;
    }
    return false;
}

/// Has `draw` fill a surface of this size, and returns what it drew.
Image Capture(int width, int height, const std::function<void(const gpu::Surface&)>& draw) {
    if (!Available()) throw Error("there is no window to draw with");
    const gpu::Framebuffer framebuffer(width, height, 1);
    draw(framebuffer.Whole());
    Image image = framebuffer.Whole().Read();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::Error("drawing raised the OpenGL error {:#x}", error);
    return image;
}

std::span<Pixel> PixelsOf(Image& image) {
    return {image.Data(), static_cast<std::size_t>(image.Width()) * image.Height()};
}

}  // namespace

bool Available() { return Window::Current() != nullptr; }

bool Supports(const Shader& shader) {
    if (!DefinesShade(shader.Source)) return false;
    if (!Available()) return true;
    const auto [known, added] = compiles->try_emplace(shader.Source, true);
    if (added) {
        try {
            const gpu::Program program(0, shader.Source);
        } catch (const Error& /*error*/) {
            known->second = false;
        }
    }
    return known->second;
}

void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }

bool DrawsEveryFrame() { return drawsEveryFrame; }

bool PictureWaits() { return pictureWaits; }

void DrawFrame() {
    if (!Available()) return;
    WarmIfDue();
    const ScreenSize size{Screen::Width(), Screen::Height()};
    // A picture drawn for another size of the window would show cut off or stretched in it: this one takes its place.
    const bool resized = pictureWaits && waitingSize != size;
    if (resized) pictureWaits = false;
    pipeline->DrawScreen({.area = gpu::WholeArea(size.width, size.height)}, [] {
        if (std::exchange(pictureWaits, false)) Window::Current()->Present();
    });
    // This one is shown at once in place of one of another size, and before a change of scenes at the end of the frame,
    // which takes a while: after it, what this picture shows may be gone.
    if (resized || Scenes::ChangeDue()) {
        Window::Current()->Present();
        return;
    }
    // The rasterizer finishes this picture while the next frame is worked out, and it is shown once that frame has
    // drawn what goes ahead of the screen.
    glFlush();
    pictureWaits = true;
    waitingSize = size;
}

void Warm() {
    if (Available()) pipeline->Warm();
}

int ProgramsMadeOnSight() { return pipeline.Peek() ? pipeline->ProgramsMadeOnSight() : 0; }

void Finish() {
    if (Available()) glFinish();
}

const Statistics& LastFrame() {
    static constexpr Statistics kNothing;
    return pipeline.Peek() ? pipeline->LastFrame() : kNothing;
}

Image Screenshot() {
    WarmIfDue();
    Image image =
        Capture(Screen::Width(), Screen::Height(), [](const gpu::Surface& all) { pipeline->DrawScreen(all); });
    for (Pixel& pixel : PixelsOf(image)) pixel.a = 255;
    return image;
}

Image Photograph(const Camera& camera, int width, int height) {
    WarmIfDue();
    Image image = Capture(width, height, [&](const gpu::Surface& all) {
        all.Clear(kClear);
        pipeline->DrawCamera(camera, all, kPhotographSamples);
    });
    for (Pixel& pixel : PixelsOf(image)) {
        const Color drawn = pixel.ToColor();
        if (drawn.a > 0) pixel = Color{drawn.r / drawn.a, drawn.g / drawn.a, drawn.b / drawn.a, drawn.a};
    }
    return image;
}

}  // namespace engine::Renderer

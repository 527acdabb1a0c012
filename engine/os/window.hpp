#pragma once

#include <memory>
#include <string>

#include "engine/os/screen.hpp"

namespace engine {

class Run;

struct WindowOptions {
    std::string title;
    ScreenSize size = Screen::kDefaultSize;
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// The resizable window, whose OpenGL ES 3.0 context is current for as long as it lives. There is one at a time, and
/// it must outlive every run that draws. Its picture is framebuffer 0, with depth and stencil, of `Screen::Size()`.
class Window {
public:
    /// Throws when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// None when nothing can be drawn.
    static Window* Current();

    /// Before each frame: passes on what the person did (input, resizing, focus, closing) and applies mouse capture.
    void PollEvents(Run& run);
    /// Shows what was drawn; `Renderer::DrawFrame` calls it.
    void Present();
    void Resize(ScreenSize size);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

/// Shows a message in a window of its own, and returns once the person has closed it. Does nothing where no window can
/// open, or where the game is drawn offscreen.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace engine

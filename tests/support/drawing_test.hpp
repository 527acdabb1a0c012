#pragma once

#include "engine/os/window.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/run_test.hpp"

/// Holds the window of a `DrawingTest`, which must outlive the run.
struct OffscreenWindow {
    ~OffscreenWindow() { engine::Screen::SetSize(engine::Screen::kDefaultSize); }

    /// Writes the last frame beside the playtests' screenshots as NAME.png, for a person to judge.
    static void SaveLastFrame(const std::string& name) {
        engine::Renderer::Screenshot().SavePng(fmt::format("{}/shots/{}.png", engine::Pack::ProgramFolder(), name));
    }

    engine::Window window{{.offscreen = true}};
};

/// A `RunTest` that can take `Renderer::Screenshot`s.
class DrawingTest : protected OffscreenWindow, public RunTest {
protected:
    /// Draws a frame and saves it.
    void SaveScreenshot(const std::string& name) {
        RunFrames();
        SaveLastFrame(name);
    }
};

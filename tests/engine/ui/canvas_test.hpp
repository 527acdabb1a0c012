/*
 * Lets a test build a canvas from JSON, find its elements by path, compare their places in pixels
 * and touch them. Show must come first, since the lookups go through the canvas that it stores.
 * Layout and input need a frame to take effect, so Show and Touch run frames before they return.
 */
#pragma once

#include "engine/input/input_feed.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/run_test.hpp"

/// A test on one canvas, which leaves the screen at its usual size.
class CanvasTest : public RunTest {
protected:
    ~CanvasTest() override { engine::Screen::SetSize(engine::Screen::kDefaultSize); }

    /// Builds the canvas from the JSON of its children and lays it out.
    void Show(std::string_view children) {
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": {}}})", children));
        RunFrames();
    }

    // The path must name an element that exists, as the result is used unchecked.
    engine::Object& At(std::string_view path) const { return *canvas->FindChild(path); }
    template <class T>
    T& The(std::string_view path) const {
        return *At(path).Find<T>();
    }
    engine::Vec2 Middle(std::string_view path) const { return engine::Box::ScreenAreaOf(At(path)).Center(); }

    ::testing::AssertionResult Covers(std::string_view path, engine::Rect pixels) const {
        const engine::Rect area = engine::Box::ScreenAreaOf(At(path));
        // The corner is compared before the size, and if it is off, it alone is reported.
        const auto low = Near({area.Min(), 0}, {pixels.Min(), 0}, 0.01f);
        return (low ? Near({area.Size(), 0}, {pixels.Size(), 0}, 0.01f) : ::testing::AssertionResult(low))
               << " at " << path;
    }

    void Touch(int finger, engine::TouchPhase phase, engine::Vec2 position) {
        engine::InputFeed::Touch(finger, phase, position);
        RunFrames();
    }
    void Tap(engine::Vec2 position) {
        Touch(0, engine::TouchPhase::Down, position);
        Touch(0, engine::TouchPhase::Up, position);
    }

    engine::Ref<engine::Object> canvas;
};

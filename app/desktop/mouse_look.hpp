#pragma once

#include "engine/engine.hpp"

namespace App {

/// On a look pad: captures the mouse while the pad is what the middle of the screen shows, and turns the view with it.
class MouseLook final : public engine::Component {
public:
    static void Describe(engine::Type<MouseLook>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool HeroIsSteered() const;
    void Capture(bool capture);

    /// The keys of the pack's table that free the mouse while they are held.
    std::vector<std::string> freeMouse;
    bool captured = false;
    /// Whether the look axes still hold a motion of the mouse.
    bool turning = false;
};

/// Keeps the mouse free while it is shown, for a popup that neither pauses the game nor covers the middle of the
/// screen.
class FreesMouse final : public engine::Component {
public:
    static inline engine::PerRun<int> Shown;

private:
    void OnEnable() override { ++*Shown; }
    void OnDisable() override { --*Shown; }
};

}  // namespace App

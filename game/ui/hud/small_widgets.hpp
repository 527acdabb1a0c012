#pragma once

#include "engine/ui/pointers.hpp"

/// The stars of a won level.
class WinnerStarsController final : public engine::Component {
public:
    static void Describe(engine::Type<WinnerStarsController>& type);

    void SetStarts(int count);

    std::vector<engine::Ref<engine::Object>> Stars;

private:
    void OnCreate() override { SetStarts(0); }
};

/// Hides its object some seconds after it was shown.
class TurnOffIn10sec final : public engine::Component {
public:
    static void Describe(engine::Type<TurnOffIn10sec>& type);

    float timeDelay = 5;

private:
    void OnEnable() override { timer = timeDelay; }
    void OnFrame() override;

    float timer = 0;
};

namespace Game::UI {

/// Clicks the button beside it again and again while that is held.
class ButtonRepeat final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<ButtonRepeat>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& /*pointer*/) override { nextClickTime.reset(); }

    /// Real seconds from the press to the first repeat.
    float m_repeatDelay = 1;
    /// From the time spent repeating to the seconds between clicks.
    engine::Curve m_RepeatRetriggerIntervalCurve;

private:
    void OnFrame() override;

    /// Nothing while the button is not held.
    std::optional<float> nextClickTime;
    float repeatActivetime = 0;
};

}  // namespace Game::UI

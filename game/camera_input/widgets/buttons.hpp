#pragma once

#include "engine/input/virtual_controls.hpp"
#include "engine/ui/pointers.hpp"

namespace Game::UI {

/// Holds a named button while its element is pressed. Pressing "Jump" or "Sprint" is reported to the store channel.
class ButtonHandler final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<ButtonHandler>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& /*pointer*/) override { engine::VirtualControls::Release(Name); }

    std::string Name;
};

/// Moves a named axis one step towards a value when pressed, and one step back when released.
class AxisTouchButton final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<AxisTouchButton>& type);

    void OnPress(const engine::PointerEvent& /*pointer*/) override { Step(axisValue, responseSpeed); }
    void OnRelease(const engine::PointerEvent& /*pointer*/) override { Step(0, returnToCentreSpeed); }

    /// Buttons with one name share the axis.
    std::string axisName = "Horizontal";
    float axisValue = 1;
    /// A step is this times the frame's length.
    float responseSpeed = 3;
    float returnToCentreSpeed = 3;

private:
    void OnEnable() override;
    void OnDisable() override { axis.Remove(); }

    void Step(float goal, float speed);

    engine::VirtualAxis axis;
};

/// A named axis that bound calls set.
class ControlButtonManager final : public engine::Component {
public:
    static void Describe(engine::Type<ControlButtonManager>& type);

    void SetAxis(float value) { axis.Set(value); }

    std::string AxisName = "Vertical";

private:
    void OnEnable() override { axis = engine::VirtualAxis::Register(AxisName); }
    void OnDisable() override { axis.Remove(); }

    engine::VirtualAxis axis;
};

/// Clicks the push button beside it when a named button goes down.
class InputButton final : public engine::Component {
public:
    static void Describe(engine::Type<InputButton>& type);

    std::string InputButtonName;

private:
    void OnFrame() override;
};

/// Makes its calls when its element is pressed.
class ButtonOnDown final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<ButtonOnDown>& type);

    void OnPress(const engine::PointerEvent& /*pointer*/) override { OnDownEvents(); }

    engine::CallList OnDownEvents;
};

/// Makes its calls when its element is released.
class ButtonOnUp final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<ButtonOnUp>& type);

    void OnRelease(const engine::PointerEvent& /*pointer*/) override { OnUpEvents(); }

    engine::CallList OnUpEvents;
};

}  // namespace Game::UI

#pragma once

#include "engine/ui/pointers.hpp"
#include "game/camera_input/widgets/stick_parts.hpp"

namespace Game::UI {

/// What a pad makes of a finger.
enum class ControlStyle {
    /// Its direction from an origin that a press does not move.
    Absolute,
    /// Its direction from where it pressed.
    Relative,
    /// The direction in which it moved in this frame.
    Swipe,
    /// Its movement in this frame, as a share of the screen's longer side.
    Look,
};

/// An area that follows the one pointer that pressed it, and writes two axes in every frame.
class Pad : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<Pad>& type);
    /// Pads write before the input hub reads.
    static constexpr int kRunOrder = -20;

    /// A movement in pixels as the style `Look` gives it.
    static engine::Vec2 LookAmount(engine::Vec2 pixels);

    void OnRelease(const engine::PointerEvent& pointer) override;

    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

protected:
    void OnEnable() override;
    void OnDisable() override { axes.Remove(); }

    void Grab(const engine::PointerEvent& pointer, ControlStyle style);
    virtual void LetGo();
    /// None while nothing presses the pad.
    std::optional<engine::Vec2> FingerPosition() const;
    engine::Vec2 Measure(engine::Vec2 position, ControlStyle style);

    AxisPair axes;
    engine::Vec2 onDownPosition;
    engine::Vec2 previousTouchPos;

private:
    std::optional<int> id;
};

/// The area in which a finger turns the view.
class TouchPad final : public Pad {
public:
    static void Describe(engine::Type<TouchPad>& type);

    void OnPress(const engine::PointerEvent& pointer) override { Grab(pointer, ControlType); }

    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;

private:
    void OnFrame() override;
};

/// A pad with a stick that trails the finger: a finger that rests off its middle keeps turning the view.
/// The parent of its pictures has its origin at the screen's bottom right corner.
class JoyPad final : public Pad, public StickPictures {
public:
    static void Describe(engine::Type<JoyPad>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    /// Gives the style `Absolute` its origin: the thumb's home.
    void OnStart() override;
    void LetGo() override;

    /// Canvas units.
    int MovementRange = 100;
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UsePad = true;
    bool UseJoy = true;
    float JoySensitivity = 1;
    /// The share of the range in which the stick does nothing.
    float JoySensitivityLimit = 0;
    float Multipler = 1;

private:
    void OnFrame() override;
    void OnDisable() override;

    void DragBaseAlong(engine::Vec2 thumbOffset) const;
    float BeyondDeadZone(float offset) const;
};

}  // namespace Game::UI

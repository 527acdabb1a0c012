#pragma once

#include "engine/ui/pointers.hpp"
#include "game/camera_input/widgets/stick_parts.hpp"

namespace Game::UI {

/// A thumb stick. Its picture stays within a circle, but its axes fill a square.
class Joystick final : public engine::Component,
                       public engine::PressListener,
                       public engine::DragListener,
                       public StickPictures {
public:
    static void Describe(engine::Type<Joystick>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnDragMove(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& /*pointer*/) override { Reset(); }
    void Reset();

    /// Canvas units from the middle to a full deflection.
    int MovementRange = 100;
    /// Whether it stays where it is instead of jumping to the finger.
    bool StaticPosition = false;
    /// From the deflection to the axis, both 0..1.
    engine::Curve InputModefaer{{{0, 0}, {1, 1}}};
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    bool DebugLog = false;

private:
    void OnEnable() override { axes.Create(axesToUse, horizontalAxisName, verticalAxisName); }
    void OnDisable() override;

    float Respond(float deflection) const { return engine::Sign(deflection) * InputModefaer.At(std::abs(deflection)); }

    AxisPair axes;
};

}  // namespace Game::UI

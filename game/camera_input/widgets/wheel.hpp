#pragma once

#include "engine/input/virtual_controls.hpp"
#include "engine/ui/box.hpp"
#include "engine/ui/pointers.hpp"

namespace Game::UI {

/// A steering wheel that comes with its rim under the finger, and turns back by itself.
/// Content calls it "Game.UI.Wheel", because the plain name is the wheel of a vehicle.
class Wheel final : public engine::Component, public engine::PressListener, public engine::DragListener {
public:
    static void Describe(engine::Type<Wheel>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnDragMove(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& pointer) override;

    engine::Ref<engine::Box> WheelImage;
    /// Degrees to either side.
    float MaxMinRotationAngle = 540;
    /// The share of its angle that it gives back in a second.
    float WheelMoveSmoothness = 1;
    std::string horizontalAxisName = "Horizontal";

private:
    void OnEnable() override;
    void OnStart() override { home = WheelImage->Offset(); }
    void OnStep() override;
    void OnDisable() override { axis.Remove(); }

    void SetAngle(float degrees);

    engine::VirtualAxis axis;
    engine::Vec2 home;
    bool isSteering = false;
    float currWheelAngle = 0;
    /// The finger's last bearing in this press, -90..90.
    std::optional<float> angleOld;
};

}  // namespace Game::UI

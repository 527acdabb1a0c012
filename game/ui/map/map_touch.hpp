#pragma once

#include "engine/input/virtual_controls.hpp"
#include "engine/ui/pointers.hpp"

namespace Game::UI {

class MiniMap;

/// The full map's touch area: a long press places or removes the user's mark, and every release is a tap test.
class TouchPadForUserMark final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<TouchPadForUserMark>& type);
    /// Pixels that a pointer may stray before the hold ends.
    static constexpr float DraggingTolerance = 10;
    /// What the hold timer grows by in a frame as long as a physics step. A longer frame counts for more, so that the
    /// hold lasts as long on a slow machine as on a fast one.
    static constexpr float kHoldStep = 0.01f;

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& pointer) override;
    /// Metres from the map camera of a point on the screen.
    engine::Vec3 PositionAddiction(engine::Vec2 pointer) const;

    float TouchTime = 1;
    engine::Ref<engine::Object> MainRect;
    engine::Ref<MiniMap> miniMap;
    bool touching = false;
    float touchTimer = 0;
    engine::Vec3 lastMarkPosition;
    engine::Vec2 lastPointerPosition;
    /// The canvas size that rectangle sizes are given in.
    engine::Vec2 resolutionIdeal{1920, 1080};

private:
    void OnStart() override;
    void OnFrame() override;
    void EndHold();

    std::optional<int> pointerId;
};

/// Turns two fingers closing or opening on the full map, or the mouse wheel, into the zoom axis.
class ZoomPinch final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<ZoomPinch>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& pointer) override;

    std::string AxisName = "MapZoom";
    /// Pixels of pinch that a notch of the mouse wheel stands for; turning it away zooms in.
    float WheelPixelsPerNotch = 5;
    bool touching = false;
    engine::VirtualAxis zoomAxis;
    float deltaMagnitudeDiff = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    int pressedPointers = 0;
};

}  // namespace Game::UI

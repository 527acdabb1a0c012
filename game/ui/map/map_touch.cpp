/*
 * Turns touches and the mouse over the full map into calls on MiniMap and into a zoom axis. The
 * touch pad converts a screen point into an offset from the map camera twice: a hold that lasts
 * long enough hands the press's offset to LocateUserMark, and a release hands its own to
 * MarkOnClick. The pinch handler shares no state with the pad and reaches MiniMap only through the
 * axis, so AxisName has to match the name that MiniMap reads.
 */
#include "game/ui/map/map_touch.hpp"

#include "engine/input/devices.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/ui/map/mini_map.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(TouchPadForUserMark) {
    FIELDS(TouchTime, MainRect, resolutionIdeal);
    STATE(miniMap, touching, touchTimer, lastMarkPosition, lastPointerPosition);
    METHODS(PositionAddiction);
}

void TouchPadForUserMark::OnStart() { miniMap = MiniMap::Instance(); }

Vec3 TouchPadForUserMark::PositionAddiction(Vec2 pointer) const {
    if (!miniMap || !miniMap->MiniMapCamera || !MainRect) return {};
    const float size = miniMap->MiniMapCamera->OrthographicSize;
    const Vec3 centre = MainRect->Position();
    const Vec2 rect = Box::AreaOf(*MainRect).Size();
    // The canvas scales alike on both axes so that its ideal size fits the screen: pixels become its units by the
    // smaller of the two shares, which are one and the same while the window has the ideal shape.
    const float pixelsPerUnit = std::min(Screen::Width() / resolutionIdeal.x, Screen::Height() / resolutionIdeal.y);
    // Dividing by pixelsPerUnit gives canvas units, over which the view's 2 * size metres are
    // spread. With size 550, a rectangle 1000 units wide and a 960 x 540 screen, 100 pixels right
    // of the centre are 200 units, or 220 metres.
    const float x = (pointer.x - centre.x) * (2 * size / rect.x) / pixelsPerUnit;
    const float z = (pointer.y - centre.y) * (2 * size / rect.y) / pixelsPerUnit;
    return {x, 0, z};
}

void TouchPadForUserMark::OnPress(const PointerEvent& pointer) {
    pointerId = pointer.id;
    lastPointerPosition = pointer.position;
    lastMarkPosition = PositionAddiction(pointer.position);
    touching = true;
}

void TouchPadForUserMark::OnFrame() {
    if (!touching) return;
    // Measured from where the press began, not from the last frame, so that a slow drift ends the
    // hold too.
    if (const auto at = pointerId ? Ui::PointerPosition(*pointerId) : std::nullopt;
        at && Distance(*at, lastPointerPosition) > DraggingTolerance) {
        EndHold();
    }
    if (touchTimer < TouchTime) {
        // With a physics step of 0.02 s the timer gains 0.5 a second, so a TouchTime of 1 takes
        // about two seconds.
        touchTimer += kHoldStep * Time::UnscaledDelta() / Time::Step();
    } else {
        if (miniMap) miniMap->LocateUserMark(lastMarkPosition);
        EndHold();
    }
}

void TouchPadForUserMark::OnRelease(const PointerEvent& pointer) {
    if (miniMap) miniMap->MarkOnClick(PositionAddiction(pointer.position));
    EndHold();
    pointerId.reset();
}

void TouchPadForUserMark::EndHold() {
    touching = false;
    touchTimer = 0;
}

DESCRIBE(ZoomPinch) {
    FIELDS(AxisName, WheelPixelsPerNotch);
    STATE(touching, deltaMagnitudeDiff);
}

void ZoomPinch::OnEnable() { zoomAxis = VirtualAxis::Register(AxisName); }

void ZoomPinch::OnDisable() {
    zoomAxis.Remove();
    zoomAxis = {};
}

void ZoomPinch::OnPress(const PointerEvent& /*pointer*/) {
    ++pressedPointers;
    touching = true;
}

void ZoomPinch::OnRelease(const PointerEvent& /*pointer*/) {
    pressedPointers = std::max(0, pressedPointers - 1);
    touching = pressedPointers > 0;
}

void ZoomPinch::OnFrame() {
    float value = 0;
    const auto fingers = Pointers::Fingers();
    if (touching && fingers.size() == 2) {
        const Vec2 p0 = fingers[0].position, p1 = fingers[1].position;
        const Vec2 before0 = p0 - fingers[0].motion, before1 = p1 - fingers[1].motion;
        // Closing fingers give a positive value, which widens the view: 300 pixels apart before
        // and 280 now makes 20.
        value = Length(before0 - before1) - Length(p0 - p1);
    } else {
        value = -Mouse::Wheel() * WheelPixelsPerNotch;
    }
    deltaMagnitudeDiff = value;
    // Written every frame, zero included, so that the zoom stops as soon as the fingers or the
    // wheel do.
    zoomAxis.Set(value);
}

}  // namespace Game::UI

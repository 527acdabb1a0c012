/*
 * Turns a finger's circling around the wheel picture into a steering axis from -1 to 1. A press
 * moves the picture and forgets the last bearing, drags add the change of bearing to the angle,
 * and OnStep eases the angle back to zero once the finger has lifted.
 */
#include "game/camera_input/widgets/wheel.hpp"

using namespace engine;

namespace Game::UI {
namespace {

/// A larger step is the bearing's flip above or below the middle.
constexpr float kLargestStepDegrees = 90;

}  // namespace

DESCRIBE(Wheel) { FIELDS(WheelImage, MaxMinRotationAngle, WheelMoveSmoothness, horizontalAxisName); }

void Wheel::OnEnable() {
    axis = VirtualAxis::Register(horizontalAxisName);
    isSteering = false;
}

void Wheel::OnPress(const PointerEvent& pointer) {
    Object& image = WheelImage->Host();
    const float radius = WheelImage->Area().height / 2 * image.Scale().y;
    const Vec2 outwards = Normalized(pointer.position - Vec2(image.Position()));
    image.SetPosition(Vec3(pointer.position - outwards * radius, 0));

    isSteering = true;
    // Without a last bearing the drag below takes a step of 0, so the press itself doesn't turn
    // the wheel.
    angleOld.reset();
    OnDragMove(pointer);
}

void Wheel::OnDragMove(const PointerEvent& pointer) {
    const Vec2 spoke = pointer.position - Vec2(WheelImage->Host().Position());
    if (spoke == Vec2()) return;

    // Opposite spokes share a bearing, so passing straight above the middle can jump from 89 to
    // -89. That step of -178 is dropped below, and the next drag measures from -89.
    const float angleNew = Degrees(std::atan(spoke.y / spoke.x));
    const float step = angleNew - angleOld.value_or(angleNew);
    angleOld = angleNew;
    if (std::abs(step) <= kLargestStepDegrees) SetAngle(currWheelAngle + step);
}

void Wheel::OnRelease(const PointerEvent& /*pointer*/) {
    isSteering = false;
    WheelImage->SetOffset(home);
}

void Wheel::OnStep() {
    if (!isSteering && currWheelAngle != 0) SetAngle(Lerp(currWheelAngle, 0, Time::Step() * WheelMoveSmoothness));
    WheelImage->Host().SetEuler({0, 0, currWheelAngle});
}

void Wheel::SetAngle(float degrees) {
    currWheelAngle = Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    axis.Set(currWheelAngle / MaxMinRotationAngle);
}

}  // namespace Game::UI

/*
 * Gives on-screen sticks their two halves: the virtual axes that carry the value, and the thumb
 * and base pictures that follow the finger. MoveThumb joins them, since it asks the AxisPair which
 * directions are free before it places the thumb.
 */
#include "game/camera_input/widgets/stick_parts.hpp"

using namespace engine;

namespace Game::UI {

void AxisPair::Create(AxisOption option, const std::string& horizontalName, const std::string& verticalName) {
    if (option != AxisOption::OnlyVertical) horizontal = VirtualAxis::Register(horizontalName);
    if (option != AxisOption::OnlyHorizontal) vertical = VirtualAxis::Register(verticalName);
}

void AxisPair::Set(Vec2 value) {
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

void AxisPair::Remove() {
    // The member is emptied before the old axis is removed, so Constrain treats that direction as
    // absent from then on.
    std::exchange(horizontal, {}).Remove();
    std::exchange(vertical, {}).Remove();
}

Vec2 AxisPair::Constrain(Vec2 touch, Vec2 rest) const {
    return {horizontal ? touch.x : rest.x, vertical ? touch.y : rest.y};
}

void StickPictures::RememberHome() {
    // Only the first call saves; a later one would record a place that the finger had chosen.
    if (!home) home = Home{Thumb->Offset(), Base->Offset()};
}

void StickPictures::JumpTo(Vec2 touch) {
    RememberHome();
    Thumb->Host().SetPosition(Vec3(touch, 0));
    Base->Host().SetPosition(Vec3(touch, 0));
}

Vec2 StickPictures::MoveThumb(Vec2 touch, const AxisPair& axes) {
    RememberHome();
    Thumb->Host().SetPosition(Vec3(axes.Constrain(touch, Base->Host().Position()), 0));
    return Thumb->Host().LocalPosition() - Base->Host().LocalPosition();
}

void StickPictures::GoHome() {
    if (!home) return;
    Thumb->SetOffset(home->thumb);
    Base->SetOffset(home->base);
}

}  // namespace Game::UI

/*
 * Turns a finger's place into a thumb picture and two axis values. A press moves the stick or
 * counts as a drag, each drag updates both picture and axes, and a release or disable sends them
 * back to rest.
 */
#include "game/camera_input/widgets/joystick.hpp"

#include "game/foundation/services/game_manager.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(Joystick) {
    StickPictures::DescribeFor(type);
    FIELDS(MovementRange, StaticPosition, InputModefaer, axesToUse, horizontalAxisName, verticalAxisName, DebugLog);
}

void Joystick::OnPress(const PointerEvent& pointer) {
    if (StaticPosition) {
        OnDragMove(pointer);
    } else {
        JumpTo(pointer.position);
    }
}

void Joystick::OnDragMove(const PointerEvent& pointer) {
    if (!Live()) return;
    const auto range = static_cast<float>(MovementRange);
    const Vec2 offset = MoveThumb(pointer.position, axes);
    Thumb->Host().SetLocalPosition(Base->Host().LocalPosition() + Vec3(LimitLength(offset, range), 0));

    // Each component is limited alone, unlike the picture. With range 100, an offset of (150, 80)
    // puts the thumb at about (88, 47) but gives shares of (1, 0.8). The range must be above zero.
    const Vec2 input(Clamp(offset.x, -range, range), Clamp(offset.y, -range, range));
    const Vec2 share = input / range;
    const Vec2 value(Respond(share.x), Respond(share.y));
    axes.Set(value);

    if (DebugLog && *Managers::GameManager::ShowDebugs) {
        Log::Info("({}, {})", input.x, input.y);
        Log::Info("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", share.x, share.y, value.x, value.y);
    }
}

void Joystick::Reset() {
    GoHome();
    axes.Set({});
}

void Joystick::OnDisable() {
    // The axes are zeroed while they still exist.
    Reset();
    axes.Remove();
}

}  // namespace Game::UI

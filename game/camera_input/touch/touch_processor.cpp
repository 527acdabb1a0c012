/*
 * Brings each finger slot up to date from the screen's pointers, once per frame. A touch runs from
 * Start through Stationary and Moving to End, and is Invalid one update later.
 */
#include "game/camera_input/touch/touch_processor.hpp"

#include "engine/input/devices.hpp"

using namespace engine;

namespace Game::Character::Touch {

void SimTouch::Update() {
    DeltaTime = Time::UnscaledDelta();
    DeltaPosition = {};
    sinceRelease += DeltaTime;
    const auto fingers = Pointers::Fingers();
    const auto finger = std::ranges::find(fingers, FingerId, &Pointer::id);
    if (finger == fingers.end()) {
        // A finger that vanishes without a release still shows End for one frame before it becomes
        // Invalid.
        Status = Status == TouchStatus::End ? TouchStatus::Invalid : Valid() ? TouchStatus::End : Status;
        return;
    }
    if (finger->pressed) Land(*finger);
    if (finger->released) {
        Position = finger->position;
        // A cancelled touch skips End, so it does not read as a release.
        Status = finger->cancelled ? TouchStatus::Invalid : TouchStatus::End;
        sinceRelease = 0;
    } else if (!finger->pressed) {
        Follow(*finger);
    }
}

void SimTouch::Land(const Pointer& finger) {
    Status = TouchStatus::Start;
    Position = StartPosition = lastPosition = finger.position;
    PressTime = 0;
    // With a window of 0.3, landing 0.2 seconds after the last release adds a tap, and 0.4 starts
    // again at 1.
    TapCount = sinceRelease <= TapTimeWindow ? TapCount + 1 : 1;
}

void SimTouch::Follow(const Pointer& finger) {
    DeltaPosition = finger.position - Position;
    Position = finger.position;
    PressTime += DeltaTime;
    // Measured from the last counted move, so slow drift adds up: at 0.2 pixels a frame, the third
    // frame passes 0.5.
    if (Distance(Position, lastPosition) > MoveThreshold) {
        Status = TouchStatus::Moving;
        lastPosition = Position;
    } else {
        Status = TouchStatus::Stationary;
    }
}

TouchProcessor::TouchProcessor(int fingers) : touches(static_cast<std::size_t>(fingers)) {
    for (int id = 0; id < fingers; ++id) GetTouch(id).FingerId = id;
}

void TouchProcessor::Update() {
    for (SimTouch& touch : touches) touch.Update();
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::Valid));
}

}  // namespace Game::Character::Touch

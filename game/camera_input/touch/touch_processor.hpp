#pragma once

#include "engine/engine.hpp"
#include "engine/input/devices.hpp"

namespace Game::Character::Touch {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// One tracked finger: where it went down, where it is, and what it did in this frame. Pixels from the bottom left.
struct SimTouch {
    /// Follows the screen's finger of `FingerId`; a finger that is gone ends, and is invalid a frame later.
    void Update();
    bool Valid() const { return Status != TouchStatus::Invalid; }

    int FingerId = 0;
    engine::Vec2 Position;
    engine::Vec2 StartPosition;
    TouchStatus Status = TouchStatus::Invalid;
    /// Presses that came within `TapTimeWindow` of the last release, this one included.
    int TapCount = 0;
    float DeltaTime = 0;
    /// Moved in this frame.
    engine::Vec2 DeltaPosition;
    /// Seconds held.
    float PressTime = 0;
    /// Pixels that the finger must go from where it last moved to count as moving again.
    float MoveThreshold = 0.5f;
    float TapTimeWindow = 0.3f;

private:
    void Land(const engine::Pointer& finger);
    void Follow(const engine::Pointer& finger);

    engine::Vec2 lastPosition;
    float sinceRelease = engine::kInfinity;
};

/// The finger slots that the touch controls share, one per finger number from 0.
class TouchProcessor {
public:
    explicit TouchProcessor(int fingers);

    void Update();

    SimTouch& GetTouch(int index) { return touches.at(static_cast<std::size_t>(index)); }
    const SimTouch& GetTouch(int index) const { return touches.at(static_cast<std::size_t>(index)); }
    std::vector<SimTouch>& GetTouches() { return touches; }
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    /// Slots that are not invalid.
    int GetActiveTouchCount() const;

private:
    std::vector<SimTouch> touches;
};

}  // namespace Game::Character::Touch

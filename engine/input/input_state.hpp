#pragma once

#include <deque>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/key_codes.hpp"
#include "engine/input/switch.hpp"

namespace engine {

/// The run's keyboard, mouse and fingers: turns the events that `InputFeed` queues into what a frame reads.
class InputState {
public:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    struct MouseMove {
        Vec2 position;
    };
    struct MouseNudge {
        Vec2 pixels;
    };
    struct WheelTurn {
        float notches;
    };
    struct FingerChange {
        std::int64_t finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct LetGo {};
    using Event = std::variant<KeyChange, MouseMove, MouseNudge, WheelTurn, FingerChange, LetGo>;

    static InputState& OfRun();

    void Queue(const Event& event);
    void SetSwallowed(bool swallowed);
    bool Swallowed() const { return swallowed_; }

    void BeginFrame();
    void BeginStep();
    void EndFrame();

    const Switch& Key(KeyCode key) { return keys_[key]; }
    bool AnyKeyPressed() const;
    const Pointer& MousePointer() const { return mouse_; }
    Vec2 MouseMotion() const { return mouseMotion_; }
    float Wheel() const { return wheel_; }
    std::span<const Pointer> AllPointers() const { return pointers_; }
    std::span<const Pointer> Fingers() const { return AllPointers().last(fingers_.size()); }

    bool mouseCaptured = false;
    bool mouseVisible = true;

private:
    struct Finger {
        std::int64_t source;
        Pointer pointer;
    };

    /// Each returns false, having changed nothing, when the event must wait for the next frame.
    bool Apply(const KeyChange& change);
    bool Apply(const MouseMove& move);
    bool Apply(const MouseNudge& nudge);
    bool Apply(const WheelTurn& turn);
    bool Apply(const FingerChange& change);
    bool Apply(LetGo);

    void ForgetLastFrame();
    void ListPointers();
    int FreeFingerId() const;

    std::deque<Event> queue_;
    std::map<KeyCode, Switch> keys_;
    /// The keys that the person holds, swallowed or not.
    std::set<KeyCode> keysDown_;
    Pointer mouse_;
    bool mousePlaced_ = false;
    Vec2 mouseMotion_;
    float wheel_ = 0;
    std::vector<Finger> fingers_;
    std::vector<Pointer> pointers_;
    bool swallowed_ = false;
};

}  // namespace engine

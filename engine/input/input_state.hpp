#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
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
    struct TextTyped {
        std::string text;
    };
    using Event = std::variant<KeyChange, MouseMove, MouseNudge, WheelTurn, FingerChange, LetGo, TextTyped>;

    static InputState& OfRun();

    void Queue(const Event& event);
    void SetSwallowed(bool swallowed);
    bool Swallowed() const { return swallowed_; }

    void BeginFrame();
    void BeginStep();
    void EndFrame();

    /// Keeps the mouse from everything that reads input after this in the frame: it is no pointer, its wheel turns
    /// nothing, its buttons pressed in this frame stay up until they are let go, and with `motion` it does not move.
    /// What lies over the game, the developer overlay, takes the mouse so.
    void ClaimMouse(bool motion);
    /// Keeps this finger from everything that reads input after this in the frame.
    void ClaimFinger(int id);
    /// Keeps the keys pressed in this frame from everything that reads input after this, until they are let go: the
    /// developer overlay takes them while one of its text fields is being written in.
    void ClaimKeyboard();

    const Switch& Key(KeyCode key);
    /// As the person pressed it, claimed or not.
    const Switch& RawKey(KeyCode key) { return keys_[key]; }
    bool AnyKeyPressed() const;
    const Pointer& MousePointer() const { return mouse_; }
    Vec2 MouseMotion() const { return mouseMotion_; }
    float Wheel() const { return wheel_; }
    /// The text that the keyboard wrote in this frame, in UTF-8.
    const std::string& Typed() const { return typed_; }
    std::span<const Pointer> AllPointers() const { return pointers_; }
    std::span<const Pointer> Fingers() const {
        const bool mouseFirst = !pointers_.empty() && pointers_.front().id == Pointer::kMouse;
        return AllPointers().subspan(mouseFirst ? 1 : 0);
    }
    /// Each finger on the screen, claimed or not.
    std::vector<Pointer> RawFingers() const;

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
    bool Apply(const TextTyped& typed);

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
    std::string typed_;
    std::vector<Finger> fingers_;
    std::vector<Pointer> pointers_;
    bool swallowed_ = false;
    /// Buttons whose press was claimed, until the frame after their release.
    std::set<KeyCode> claimedKeys_;
};

}  // namespace engine

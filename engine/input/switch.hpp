#pragma once

#include <utility>

#include "engine/core/time.hpp"

namespace engine {

/// A key or button, which shows each press and release to exactly one frame and one physics step.
class Switch {
public:
    void Set(bool down) {
        if (std::exchange(down_, down) != down) (down ? coming_.pressed : coming_.released) = true;
    }
    bool Down() const { return down_; }
    /// Whether it has an edge that no frame has seen yet.
    bool Changed() const { return coming_.pressed || coming_.released; }

    /// Down, or pressed for the frame or step that is under way.
    bool Held() const { return down_ || (inFrame_ && Pressed()); }
    bool Pressed() const { return Seen().pressed; }
    bool Released() const { return Seen().released; }

    void BeginFrame() {
        inFrame_ = true;
        frame_ = std::exchange(coming_, {});
        awaitingStep_.pressed |= frame_.pressed;
        awaitingStep_.released |= frame_.released;
    }
    void BeginStep() { step_ = std::exchange(awaitingStep_, {}); }
    void EndFrame() {
        inFrame_ = false;
        // What was pressed in a pause is not meant for the step that follows it.
        if (Time::Scale() == 0) awaitingStep_ = {};
    }

private:
    struct Edges {
        bool pressed = false;
        bool released = false;
    };

    Edges Seen() const { return Time::InStep() ? step_ : frame_; }

    bool down_ = false;
    bool inFrame_ = false;
    Edges coming_;
    Edges frame_;
    Edges awaitingStep_;
    Edges step_;
};

}  // namespace engine

/*
 * Turns queued input events into the state that a frame reads. `BeginFrame` forgets the last
 * frame's changes, applies events until one has to wait, and then lists the pointers; claims made
 * after that hide input from later readers. Keys live in `Switch`es, which are told when frames
 * and steps begin and when a frame ends, while pointers carry their own press and release flags.
 * An `Apply` that returns false leaves its event at the head of the queue.
 */
#include "engine/input/input_state.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

/// Before any other work of its phase, which may read input.
constexpr int kFirstOrder = -10000;

PerRun<InputState> state;

const PhaseWork beginFrame(
    Phase::Input, "input", [] { state->BeginFrame(); }, kFirstOrder);
const PhaseWork beginStep(
    Phase::StepBegin, "input", [] { state->BeginStep(); }, kFirstOrder);
const PhaseWork endFrame(Phase::FrameEnd, "input", [] { state->EndFrame(); });

bool HasEdge(const Pointer& pointer) { return pointer.pressed || pointer.released; }

void SetHeld(Pointer& pointer, bool held) {
    // Only a real change raises a flag; setting the same value again raises nothing.
    if (std::exchange(pointer.held, held) != held) (held ? pointer.pressed : pointer.released) = true;
}

void Cancel(Pointer& pointer) {
    // Read before `SetHeld` clears it, so a pointer that was already up is not marked.
    pointer.cancelled |= pointer.held;
    SetHeld(pointer, false);
}

void MoveTo(Pointer& pointer, Vec2 position) { pointer.motion += position - std::exchange(pointer.position, position); }

void ForgetChanges(Pointer& pointer) {
    pointer = {.id = pointer.id, .position = pointer.position, .held = pointer.held};
}

}  // namespace

InputState& InputState::OfRun() { return *state; }

void InputState::Queue(const Event& event) {
    // Otherwise the end of swallowing would press these keys again.
    if (std::holds_alternative<LetGo>(event)) keysDown_.clear();
    if (const auto* change = std::get_if<KeyChange>(&event)) {
        if (change->down) keysDown_.insert(change->key);
        if (!change->down) keysDown_.erase(change->key);
    }
    // The keys above are tracked even while events are dropped, so that `SetSwallowed` knows what
    // is held at the end.
    if (!swallowed_) queue_.push_back(event);
}

void InputState::SetSwallowed(bool swallowed) {
    if (std::exchange(swallowed_, swallowed) == swallowed) return;
    if (swallowed) {
        // Replaces whatever was queued, so the release is the next event applied.
        queue_ = {LetGo{}};
        return;
    }
    // Not the left button, which would press whatever now lies under the mouse.
    for (const KeyCode key : keysDown_) {
        if (key != KeyCode::MouseLeft) queue_.push_back(KeyChange{key, true});
    }
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // Comes after the forgetting, which would wipe the release, and before `ListPointers`, which
    // shows it this once.
    if (mouseCaptured) Cancel(mouse_);
    while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
        queue_.pop_front();
    }
    for (auto& [code, key] : keys_) key.BeginFrame();
    // A claim lasts through the frame of the release, so that readers see neither the press nor
    // the release.
    std::erase_if(claimedKeys_, [this](KeyCode code) {
        const Switch& key = keys_[code];
        return !key.Down() && !key.Pressed() && !key.Released();
    });
    ListPointers();
}

void InputState::ClaimMouse(bool motion) {
    for (const KeyCode button : {KeyCode::MouseLeft, KeyCode::MouseRight, KeyCode::MouseMiddle}) {
        // A button held from before stays readable, so that whoever saw its press also sees its
        // release.
        if (keys_[button].Pressed()) claimedKeys_.insert(button);
    }
    wheel_ = 0;
    if (motion) mouseMotion_ = {};
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.id == Pointer::kMouse; });
}

std::vector<Pointer> InputState::RawFingers() const {
    std::vector<Pointer> all;
    all.reserve(fingers_.size());
    for (const Finger& finger : fingers_) all.push_back(finger.pointer);
    return all;
}

void InputState::ClaimKeyboard() {
    for (const auto& [code, key] : keys_) {
        const bool button = code == KeyCode::MouseLeft || code == KeyCode::MouseRight || code == KeyCode::MouseMiddle;
        if (!button && key.Pressed()) claimedKeys_.insert(code);
    }
}

void InputState::ClaimFinger(int id) {
    std::erase_if(pointers_, [id](const Pointer& pointer) { return pointer.id == id; });
}

const Switch& InputState::Key(KeyCode key) {
    static const Switch kUp;
    return claimedKeys_.contains(key) ? kUp : keys_[key];
}

void InputState::BeginStep() {
    for (auto& [code, key] : keys_) key.BeginStep();
}

void InputState::EndFrame() {
    for (auto& [code, key] : keys_) key.EndFrame();
}

bool InputState::AnyKeyPressed() const {
    return std::ranges::any_of(
        keys_, [this](const auto& entry) { return entry.second.Pressed() && !claimedKeys_.contains(entry.first); });
}

bool InputState::Apply(const KeyChange& change) {
    Switch& key = keys_[change.key];
    // Repeats pass without waiting. Down, up and down queued together take three frames, one
    // change in each.
    if (key.Down() == change.down) return true;
    if (key.Changed()) return false;
    key.Set(change.down);
    if (change.key == KeyCode::MouseLeft && !mouseCaptured) SetHeld(mouse_, change.down);
    return true;
}

bool InputState::Apply(const MouseMove& move) {
    if (mouseCaptured) return true;
    // A press or release is reported where it happened.
    if (HasEdge(mouse_)) return false;
    // The first position counts as no motion: the mouse starts there instead of travelling there.
    if (!std::exchange(mousePlaced_, true)) mouse_.position = move.position;
    // Measured before `MoveTo` overwrites the old position.
    mouseMotion_ += move.position - mouse_.position;
    MoveTo(mouse_, move.position);
    return true;
}

bool InputState::Apply(const MouseNudge& nudge) {
    mouseMotion_ += nudge.pixels;
    return true;
}

bool InputState::Apply(const WheelTurn& turn) {
    wheel_ += turn.notches;
    return true;
}

bool InputState::Apply(const FingerChange& change) {
    const auto finger = std::ranges::find(fingers_, change.finger, &Finger::source);
    if (finger == fingers_.end()) {
        // Moves and lifts end here when the finger landed while input was swallowed, or was
        // cancelled and has left the list.
        if (change.phase != TouchPhase::Down) return true;
        const Pointer landed{.id = FreeFingerId(), .position = change.position, .held = true, .pressed = true};
        fingers_.push_back({change.finger, landed});
        return true;
    }
    // A finger that landed in this frame moves or lifts in the next at the earliest.
    if (HasEdge(finger->pointer)) return false;
    MoveTo(finger->pointer, change.position);
    SetHeld(finger->pointer, change.phase != TouchPhase::Up);
    return true;
}

bool InputState::Apply(const TextTyped& typed) {
    typed_ += typed.text;
    return true;
}

bool InputState::Apply(LetGo) {
    const bool justPressed = std::ranges::any_of(keys_, [](const auto& entry) { return entry.second.Changed(); }) ||
                             std::ranges::any_of(fingers_, [](const Finger& finger) { return finger.pointer.pressed; });
    // Letting go now could put the press and release of a key into one frame.
    if (justPressed) return false;
    for (auto& [code, key] : keys_) key.Set(false);
    Cancel(mouse_);
    for (Finger& finger : fingers_) Cancel(finger.pointer);
    return true;
}

void InputState::ForgetLastFrame() {
    mouseMotion_ = {};
    wheel_ = 0;
    typed_.clear();
    ForgetChanges(mouse_);
    // These were listed once as released; only now do their numbers become free.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.pointer.released; });
    for (Finger& finger : fingers_) ForgetChanges(finger.pointer);
}

void InputState::ListPointers() {
    pointers_.clear();
    // A captured or swallowed mouse is still listed in the frame that releases it. It goes in
    // first because `Fingers` looks for it only at the front.
    if (mouse_.released || (!mouseCaptured && !swallowed_)) pointers_.push_back(mouse_);
    for (const Finger& finger : fingers_) pointers_.push_back(finger.pointer);
}

int InputState::FreeFingerId() const {
    // With 0 and 2 taken, the next finger gets 1.
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const Finger& finger) { return finger.pointer.id == id; })) ++id;
    return id;
}

}  // namespace engine

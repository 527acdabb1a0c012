/*
 * Joins writers and readers of on-screen controls through two per-run maps, one of axis handles
 * and one of `Switch` objects, both keyed by name. An axis value passes straight through the
 * shared state and is seen at once. A button's edges wait in its `Switch` until the phase work
 * hands them on: first to a frame, once the pointers are done, then to a physics step.
 */
#include "engine/input/virtual_controls.hpp"

#include "engine/engine.hpp"
#include "engine/input/switch.hpp"

namespace engine {
namespace {

/// After the interface has turned this frame's pointers into presses.
constexpr int kAfterPointers = 10000;

PerRun<std::map<std::string, VirtualAxis, std::less<>>> axes;
PerRun<std::map<std::string, Switch, std::less<>>> buttons;

// Creates the button on first use, even when it is only asked about, so press and query may come
// in either order.
Switch& ButtonNamed(std::string_view name) {
    const auto found = buttons->find(name);
    return found != buttons->end() ? found->second : (*buttons)[std::string(name)];
}

template <void (Switch::*Advance)()>
void AdvanceButtons() {
    for (auto& [name, button] : *buttons) (button.*Advance)();
}

const PhaseWork beginFrame(Phase::Pointers, "virtual buttons", &AdvanceButtons<&Switch::BeginFrame>, kAfterPointers);
const PhaseWork beginStep(Phase::StepBegin, "virtual buttons", &AdvanceButtons<&Switch::BeginStep>);
const PhaseWork endFrame(Phase::FrameEnd, "virtual buttons", &AdvanceButtons<&Switch::EndFrame>);

}  // namespace

struct VirtualAxis::State {
    std::string name;
    float value = 0;
};

float VirtualAxis::Value() const { return state_ ? state_->value : 0; }

void VirtualAxis::Set(float value) {
    if (state_) state_->value = value;
}

void VirtualAxis::Remove() {
    if (state_) VirtualControls::RemoveAxis(state_->name);
}

VirtualAxis VirtualAxis::Register(std::string name) {
    VirtualAxis axis;
    axis.state_ = std::make_shared<State>(State{name});
    // A taken name keeps its first axis, since `try_emplace` overwrites nothing. The handle
    // returned then has a state of its own that lookups by name never reach.
    if (!axes->try_emplace(name, axis).second) Log::Error("the virtual axis \"{}\" is registered already", name);
    return axis;
}

VirtualAxis VirtualAxis::Find(std::string_view name) {
    const auto found = axes->find(name);
    return found == axes->end() ? VirtualAxis() : found->second;
}

namespace VirtualControls {

float Axis(std::string_view name) { return VirtualAxis::Find(name).Value(); }
// Drops only the map's copy of the handle. Other copies keep the state alive and still read and
// write it.
void RemoveAxis(std::string_view name) { axes->erase(std::string(name)); }

void Press(std::string_view name) { ButtonNamed(name).Set(true); }
void Release(std::string_view name) { ButtonNamed(name).Set(false); }

bool Held(std::string_view name) { return ButtonNamed(name).Held(); }
bool Pressed(std::string_view name) { return ButtonNamed(name).Pressed(); }
bool Released(std::string_view name) { return ButtonNamed(name).Released(); }

}  // namespace VirtualControls
}  // namespace engine

/*
 * Gives components their switch, removal, routines and timed calls, mostly by passing the request
 * on. `Lifecycle` carries out enabling and removal, and `Scheduler` holds routines and calls,
 * filed under the component and, for calls, a tag. The default per-frame hooks note on the class
 * that it does not use them.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {
namespace {

constexpr unsigned Bit(Hook hook) { return 1u << static_cast<int>(hook); }

}  // namespace

DESCRIBE(Component) {
    PROPERTIES(Enabled);
    METHODS(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is kept. Later, a call that changes nothing causes no refresh.
    if (std::exchange(enabled_, enabled) != enabled && created_) Lifecycle::Get().Refresh(*this);
}

void Component::Remove() { Lifecycle::Get().Remove(*this, false); }
void Component::RemoveNow() { Lifecycle::Get().Remove(*this, true); }

RoutineHandle Component::Start(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }
void Component::StopRoutines() { Scheduler::Get().StopAll(*this); }

void Component::After(float seconds, Tag tag, std::function<void()> call) {
    // The interval of -1 marks a call that does not repeat.
    Scheduler::Get().Schedule(*this, tag, seconds, -1, std::move(call));
}

void Component::Every(float firstSeconds, float intervalSeconds, Tag tag, std::function<void()> call) {
    // Raised to at least 0, so that a negative interval is not taken for the mark of a single
    // call.
    Scheduler::Get().Schedule(*this, tag, firstSeconds, std::max(0.0f, intervalSeconds), std::move(call));
}

bool Component::CallPending(Tag tag) const { return Scheduler::Get().IsPending(*this, tag); }
void Component::CancelCalls(Tag tag) { Scheduler::Get().Cancel(*this, tag); }
void Component::CancelCalls() { Scheduler::Get().Cancel(*this, std::nullopt); }

void Component::WatchPose(bool watch) {
    // The host counts its watchers, so only a real change may count. Needs a host, and so cannot
    // be called from a constructor.
    if (std::exchange(watchesPose_, watch) != watch) host_->poseWatchers_ += watch ? 1 : -1;
}

void Component::OnStep() { type_->unusedHooks |= Bit(Hook::Step); }
void Component::OnFrame() { type_->unusedHooks |= Bit(Hook::Frame); }
void Component::OnLateFrame() { type_->unusedHooks |= Bit(Hook::LateFrame); }

void LogCurrentException(const Component* where) {
    const std::string place = where ? fmt::format("{} ({}): ", where->Host().Path(), where->Class().Name()) : "";
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", place, error.what());
    } catch (...) {
        Log::Error("{}unknown exception", place);
    }
}

}  // namespace engine

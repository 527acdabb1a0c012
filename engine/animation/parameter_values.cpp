/*
 * Keeps parameter values for two kinds of reader: transitions, which test exact values, and
 * blends, which read smoothed ones. Set and Ease write at any time. An update then runs
 * BeginUpdate, the calls of Take and EndUpdate, in that order, since EndUpdate clears used
 * triggers and notes what was seen.
 */
#include "engine/animation/parameter_values.hpp"

namespace engine {

using Kind = AnimationGraph::Parameter::Kind;
using Test = AnimationGraph::Condition::Test;

ParameterValues::ParameterValues(const AnimationGraph& graph) {
    for (const auto& parameter : graph.parameters) {
        values_.push_back(
            {parameter.kind, parameter.smoothingSeconds, parameter.initial, parameter.initial, parameter.initial});
    }
}

void ParameterValues::Set(int parameter, float value) {
    Entry& entry = values_[parameter];
    if (value == entry.now || !std::isfinite(value)) return;
    if (entry.kind == Kind::Bool || entry.kind == Kind::Int) {
        const bool lastedAStep = entry.changedInStep != Time::StepCount();
        // If a Bool goes from 0 to 1 in step 5 and back to 0 in step 6 with no update between, the
        // 1 is kept as missed. The next update tests that 1, and the one after it sees 0. Only the
        // first such value is kept.
        if (lastedAStep && entry.now != entry.seen && !entry.missed) entry.missed = entry.now;
        entry.changedInStep = Time::StepCount();
    }
    entry.now = value;
}

void ParameterValues::Ease(int parameter, float target, float dampSeconds) {
    Entry& entry = values_[parameter];
    if (std::isfinite(target)) entry.now = SmoothDamp(entry.now, target, entry.velocity, dampSeconds);
}

void ParameterValues::BeginUpdate(float seconds) {
    for (Entry& entry : values_) {
        // For a steady value, two updates of 0.1 s close the same part of the gap as one of 0.2 s.
        const float share = entry.smoothingSeconds > 0 ? 1 - std::exp(-seconds / entry.smoothingSeconds) : 1;
        entry.smoothed = Lerp(entry.smoothed, entry.now, share);
    }
}

bool ParameterValues::Holds(const AnimationGraph::Condition& condition) const {
    const Entry& entry = values_[condition.parameter];
    const float value = entry.missed.value_or(entry.now);
    switch (condition.test) {
        case Test::Equal: return value == condition.value;
        case Test::Unequal: return value != condition.value;
        case Test::Less: return value < condition.value;
        case Test::Greater: return value > condition.value;
    }
    return false;
}

bool ParameterValues::Take(const std::vector<AnimationGraph::Condition>& conditions) {
    if (!std::ranges::all_of(conditions, [this](const auto& condition) { return Holds(condition); })) return false;
    for (const auto& condition : conditions) values_[condition.parameter].taken = true;
    return true;
}

void ParameterValues::EndUpdate() {
    for (Entry& entry : values_) {
        // Used triggers fall only now, so several layers can take the same one in a single update.
        if (std::exchange(entry.taken, false) && entry.kind == Kind::Trigger) entry.now = 0;
        entry.seen = entry.missed.value_or(entry.now);
        entry.missed.reset();
    }
}

void ParameterValues::ForgetMissed() {
    for (Entry& entry : values_) entry.missed.reset();
}

}  // namespace engine

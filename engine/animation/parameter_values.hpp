#pragma once

#include "engine/animation/graph.hpp"

namespace engine {

/// One animator's values of its graph's parameters, by index.
class ParameterValues {
public:
    explicit ParameterValues(const AnimationGraph& graph);

    float Get(int parameter) const { return values_[parameter].now; }
    /// The value as blends see it.
    float Smoothed(int parameter) const { return values_[parameter].smoothed; }
    void Set(int parameter, float value);
    void Ease(int parameter, float target, float dampSeconds);

    void BeginUpdate(float seconds);
    /// Whether all conditions hold. If so, the triggers among them are used up at the end of the update.
    bool Take(const std::vector<AnimationGraph::Condition>& conditions);
    /// Every layer has seen the values.
    void EndUpdate();
    /// Drops the values that were replaced while no update could see them.
    void ForgetMissed();

private:
    struct Entry {
        AnimationGraph::Parameter::Kind kind;
        float smoothingSeconds = 0;
        float now = 0;
        float smoothed = 0;
        float velocity = 0;
        /// What the transitions saw in the last update.
        float seen = 0;
        std::int64_t changedInStep = 0;
        /// A value that lasted a step and was replaced before an update.
        std::optional<float> missed;
        bool taken = false;
    };

    bool Holds(const AnimationGraph::Condition& condition) const;

    std::vector<Entry> values_;
};

}  // namespace engine

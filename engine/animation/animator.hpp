#pragma once

#include "engine/animation/graph.hpp"

namespace engine {

struct Playback;

/// When an animator updates.
enum class AnimatorClock { Frames, Steps, Unscaled };

/// Plays a graph on its object and on those below it.
///
/// Disabling pauses it. Deactivating its object sends every layer back to its first state but keeps the parameters.
/// A parameter that the graph lacks reads as 0, and writing it only earns a warning.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimationGraph> Graph() const { return graph_; }
    /// Starts afresh, with the graph's initial parameters and its own clips, even when it is the same graph.
    void SetGraph(Ref<AnimationGraph> graph);
    /// Whether it has a graph and its object is active.
    bool Ready() const { return graph_ && Host().ActiveInScene(); }
    /// Puts back the pose that it found, starts afresh, and looks for its bones again at the next update.
    void Rebind();
    /// Plays `clip` wherever the graph has the clip of this name. For this animator only.
    void ReplaceClip(std::string_view name, Ref<AnimationClip> clip);

    /// A bool or int that was held for a whole step is seen by the transitions, however soon it changes again.
    void SetBool(AnimationName name, bool value);
    void SetInt(AnimationName name, int value);
    void SetFloat(AnimationName name, float value);
    /// Moves the parameter towards `value` over the current time step.
    void EaseFloat(AnimationName name, float value, float dampSeconds);
    /// A trigger stays raised until a transition uses it.
    void Raise(AnimationName trigger);
    void Lower(AnimationName trigger);
    bool Bool(AnimationName name) const;
    int Int(AnimationName name) const;
    float Float(AnimationName name) const;

    /// Empty without a graph.
    StateProgress State(int layer = 0) const;
    /// Enters a state of any layer without asking the transitions. Throws for an unknown name.
    void Play(AnimationName state, float fadeSeconds = 0);
    /// Updates now, as if this much time had passed.
    void Advance(float seconds);

    /// Lets a component on another object act as a `RootMotionListener` or `IkListener`, until removed or freed.
    void AddListener(Ref<Component> listener);
    void RemoveListener(Ref<Component> listener);

    /// A bone of the figure by its name, or none.
    Ref<Object> Bone(std::string_view name) const;

    AnimatorClock Clock = AnimatorClock::Frames;
    /// Whether the clips move the object when no `RootMotionListener` does.
    bool AppliesRootMotion = false;
    float Speed = 1;
    /// Where its bones are looked for, if not below its own object. A change takes effect with `Rebind`.
    Ref<Object> Model;

private:
    void OnEnable() override;
    void OnDisable() override;

    Playback* Playing() const;
    void Set(AnimationName name, float value);
    void Deliver(const AnimationEvent& event);
    template <class Listener, class Call>
    bool Notify(Call call);
    void MoveRoot(Vec4 travel);

    Ref<AnimationGraph> graph_;
    /// Shared with a running update, whose callbacks may set another graph.
    mutable std::shared_ptr<Playback> playback_;
    std::vector<Ref<Component>> listeners_;
};

}  // namespace engine

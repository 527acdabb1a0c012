#pragma once

#include "engine/animation/parameter_values.hpp"
#include "engine/animation/pose_mixer.hpp"

namespace engine {

/// The clips that one animator plays in place of its graph's, by the names of those.
using ClipReplacements = std::vector<std::pair<std::string, Ref<AnimationClip>>>;

/// What an update has to tell game code, which hears of it only once the pose is written.
struct AnimationNotices {
    struct StateCall {
        void (StateBehaviour::*hook)(Animator&, const StateProgress&);
        std::shared_ptr<StateBehaviour> behaviour;
        StateProgress state;
    };

    std::vector<StateCall> stateCalls;
    std::vector<const AnimationEvent*> events;
};

/// Runs one layer of a graph for one animator: its current state, and those that are still fading out under it.
class LayerPlayer {
public:
    LayerPlayer(const AnimationGraph::Layer& layer, ParameterValues& parameters, const ClipReplacements& replacements,
                AnimationNotices& notices);

    StateProgress Progress() const;
    void Enter(int state, float fadeSeconds);
    /// Back to before the first update.
    void Rewind() { playing_.clear(); }

    /// Lets time pass and takes at most one transition. Returns the travel of the root.
    Vec4 Advance(float seconds);
    /// What the pose is made of after `Advance`.
    std::span<const ClipShare> Clips() const { return clips_; }

private:
    struct PlayingState {
        int state = 0;
        /// The state's motion with the choices that were made on entry.
        const AnimationGraph::Motion* motion = nullptr;
        /// The weights sum to 1, or to less where an option is empty.
        std::vector<ClipShare> clips;
        float seconds = 0;
        float time = 0;
        /// The place in the clips, which falls when they play backwards.
        float passes = 0;
        float fadeSeconds = 0;
        float age = 0;
        float weight = 1;
    };

    float SpeedOf(int state) const;
    const AnimationGraph::Motion& Picked(const AnimationGraph::Motion& motion) const;
    const AnimationClip& Replaced(const AnimationClip& clip) const;
    void Collect(const AnimationGraph::Motion& motion, float weight, std::vector<ClipShare>& clips) const;
    void Blend(PlayingState& playing) const;
    Vec4 Run(PlayingState& playing, float seconds);
    void Weigh();
    void TakeTransition(bool fades);
    void Notify(void (StateBehaviour::*hook)(Animator&, const StateProgress&));

    const AnimationGraph::Layer& layer_;
    ParameterValues& parameters_;
    const ClipReplacements& replacements_;
    AnimationNotices& notices_;
    /// The current state is the last.
    std::vector<PlayingState> playing_;
    std::vector<ClipShare> clips_;
    /// This animator's copies, by state, made on first entry.
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours_;
};

}  // namespace engine

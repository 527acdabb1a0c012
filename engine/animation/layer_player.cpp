/*
 * Advances the states of one layer and lists the clip shares that its pose is made of. Each update
 * ages and weighs the playing states, runs their clips, and then lets the current state take a
 * transition. Entering puts a state on top of those that fade out beneath it. Events and behaviour
 * calls are only queued in the shared notices, in the order in which they arise.
 */
#include "engine/animation/layer_player.hpp"

namespace engine {
namespace {

using Motion = AnimationGraph::Motion;

constexpr float kLeastWeight = 0.001f;
constexpr std::size_t kMostStatesPlaying = 4;
/// How long a pass through a state without a clip takes.
constexpr float kEmptyStateSeconds = 1;

/// Whether playing from one place to another leaves a mark behind, or stops on it at the end of a clip that does not
/// loop.
bool Passes(float mark, float from, float to, bool loops) {
    // Backward play is mirrored into forward play: a mark at 0.2 passed from 0.3 to 0.1 becomes
    // 0.8 passed from 0.7 to 0.9.
    if (to < from) return Passes(1 - mark, 1 - from, 1 - to, loops);
    // Finds the mark's first repeat at or after `from`: for 0.1 and a move from 0.9 to 1.2 that is
    // 1.1, which is passed. A mark exactly at `to` is left to the next update.
    if (loops) return mark + std::ceil(from - mark) < to;
    return from < 1 && mark >= from && (mark < to || to >= 1);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer, ParameterValues& parameters,
                         const ClipReplacements& replacements, AnimationNotices& notices)
    : layer_(layer),
      parameters_(parameters),
      replacements_(replacements),
      notices_(notices),
      behaviours_(layer.states.size()) {}

StateProgress LayerPlayer::Progress() const {
    if (playing_.empty()) return {layer_.states[layer_.start].name};
    const PlayingState& current = playing_.back();
    return {layer_.states[current.state].name, current.time, current.seconds};
}

void LayerPlayer::Enter(int state, float fadeSeconds) {
    // Must come before the push, as Notify addresses the last state.
    if (!playing_.empty()) Notify(&StateBehaviour::OnExit);
    if (playing_.size() == kMostStatesPlaying) playing_.erase(playing_.begin());
    playing_.push_back({.state = state,
                        .motion = &Picked(layer_.states[state].motion),
                        .passes = SpeedOf(state) < 0 ? 1.0f : 0.0f,
                        .fadeSeconds = fadeSeconds});
    // Gives the OnEnter notice a length, and Advance some clips, before the state first runs.
    Blend(playing_.back());

    const auto& originals = layer_.states[state].behaviours;
    if (behaviours_[state].size() != originals.size()) {
        ValueCopier().Copy(ValueOf(originals).Shape(), &originals, &behaviours_[state]);
    }
    Notify(&StateBehaviour::OnEnter);
}

Vec4 LayerPlayer::Advance(float seconds) {
    const bool begins = playing_.empty();
    if (begins) Enter(layer_.start, 0);

    for (PlayingState& playing : playing_) playing.age += seconds;
    Weigh();
    Vec4 travel;
    for (PlayingState& playing : playing_) travel += Run(playing, seconds) * playing.weight;
    TakeTransition(!begins);
    // After the transition, so a state that was just left gets no OnUpdate.
    Notify(&StateBehaviour::OnUpdate);

    clips_.clear();
    for (const PlayingState& playing : playing_) {
        if (playing.weight <= 0) continue;
        for (const ClipShare& share : playing.clips) {
            clips_.push_back({share.clip, share.weight * playing.weight, share.clip->Phase(playing.passes)});
        }
    }
    return travel;
}

float LayerPlayer::SpeedOf(int state) const {
    const AnimationGraph::State& settings = layer_.states[state];
    return settings.speed * (settings.speedParameter < 0 ? 1 : parameters_.Get(settings.speedParameter));
}

// Takes the last option that the value has reached, or the first if it is below them all: among 0,
// 1 and 2, a value of 1.5 picks 1. It stops at a blend, so picks inside a blend are made anew by
// each Collect.
const Motion& LayerPlayer::Picked(const Motion& motion) const {
    if (!motion.picks) return motion;
    const Motion* picked = &motion.options.front();
    for (const Motion& option : motion.options) {
        if (option.at <= parameters_.Get(motion.parameter)) picked = &option;
    }
    return Picked(*picked);
}

const AnimationClip& LayerPlayer::Replaced(const AnimationClip& clip) const {
    for (const auto& [name, replacement] : replacements_) {
        if (replacement && name == clip.Name()) return *replacement;
    }
    return clip;
}

void LayerPlayer::Collect(const Motion& motion, float weight, std::vector<ClipShare>& clips) const {
    if (motion.picks) return Collect(Picked(motion), weight, clips);
    if (motion.clip) clips.push_back({&Replaced(*motion.clip), weight});
    if (motion.options.empty()) return;

    const float value = parameters_.Smoothed(motion.parameter);
    const auto above = std::ranges::upper_bound(motion.options, value, {}, &Motion::at);
    if (above == motion.options.begin()) return Collect(*above, weight, clips);
    const Motion& below = *(above - 1);
    // With options at 1 and 3, a value of 1.5 gives the upper one 0.25 and the lower one 0.75.
    // Beyond either end the outermost option plays alone.
    float share = above == motion.options.end() ? 0 : Fraction(below.at, above->at, value);
    if (share < kLeastWeight || share > 1 - kLeastWeight) share = Round(share);
    if (share < 1) Collect(below, weight * (1 - share), clips);
    if (share > 0) Collect(*above, weight * share, clips);
}

/// Blended clips keep in step with each other, over the mean of their lengths.
void LayerPlayer::Blend(PlayingState& playing) const {
    playing.clips.clear();
    Collect(*playing.motion, 1, playing.clips);
    float weight = 0;
    float seconds = 0;
    for (const ClipShare& share : playing.clips) {
        weight += share.weight;
        seconds += share.clip->Seconds() * share.weight;
    }
    // Divides by the weight because an empty option leaves the sum below 1.
    playing.seconds = weight > 0 ? seconds / weight : 0;
}

Vec4 LayerPlayer::Run(PlayingState& playing, float seconds) {
    Blend(playing);
    const float change =
        seconds * SpeedOf(playing.state) / (playing.clips.empty() ? kEmptyStateSeconds : playing.seconds);
    // Counts up in backward play too, so `after` works in both directions.
    playing.time += std::abs(change);
    if (playing.clips.empty()) return {};

    const float from = playing.passes;
    // May lie outside 0..1, which lets Travel and Passes see the whole move. Phase folds it back
    // only afterwards.
    const float to = from + change;
    Vec4 travel;
    for (const ClipShare& share : playing.clips) travel += share.clip->Travel(from, to) * share.weight;

    // Only the heaviest clip reports events, so a blend of two walks does not report each step
    // twice.
    const AnimationClip& leader = *std::ranges::max(playing.clips, {}, &ClipShare::weight).clip;
    for (const AnimationEvent& event : leader.Events()) {
        if (Passes(event.seconds / leader.Seconds(), from, to, leader.Loops())) notices_.events.push_back(&event);
    }
    playing.passes = leader.Phase(to);
    return travel;
}

/// Each state takes its faded share of what the later ones leave, and those left with nothing are dropped.
void LayerPlayer::Weigh() {
    float left = 1;
    for (int index = Count(playing_) - 1; index >= 0; --index) {
        PlayingState& playing = playing_[index];
        // The newest state that has fully faded in takes all that is left and hides the older
        // ones, which are erased. The first takes the rest whatever its age, so the weights sum to
        // 1.
        if (index == 0 || playing.age >= playing.fadeSeconds) {
            playing.weight = left;
            playing_.erase(playing_.begin(), playing_.begin() + index);
            return;
        }
        playing.weight = left * SmoothStep(0, 1, playing.age / playing.fadeSeconds);
        left -= playing.weight;
    }
}

void LayerPlayer::TakeTransition(bool fades) {
    const PlayingState& current = playing_.back();
    for (const AnimationGraph::Transition& transition : layer_.states[current.state].transitions) {
        if (current.time < transition.after || !parameters_.Take(transition.conditions)) continue;
        // Enter changes `playing_`, so `current` must not be used after it.
        Enter(transition.target, fades ? transition.fadeSeconds : 0);
        // Gives the new state its weight before Advance gathers the clips: 0 at the start of a
        // fade, or everything without one.
        Weigh();
        return;
    }
}

void LayerPlayer::Notify(void (StateBehaviour::*hook)(Animator&, const StateProgress&)) {
    for (const auto& behaviour : behaviours_[playing_.back().state]) {
        // Progress is captured now, so OnExit still reports the state being left.
        notices_.stateCalls.push_back({hook, behaviour, Progress()});
    }
}

}  // namespace engine

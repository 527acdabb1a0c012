/*
 * Keeps a list of the enabled animators of a run and advances them in two phases, one for steps
 * and one for frames. Playing() makes the playback from the graph when first needed, and
 * parameters, layers and clip replacements live in it, so values can be set before the first
 * Advance. An advance moves the pose and the root, lets listeners set IK goals, and calls state
 * hooks and clip events last.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/playback.hpp"
#include "engine/scene/run.hpp"

namespace engine {
namespace {

PerRun<std::vector<Ref<Animator>>> liveAnimators;

void AdvanceAnimators(bool inStep) {
    // Walks a copy, since callbacks may enable or disable animators and so change the list. The
    // copy can therefore hold some that have since gone, which the next line skips.
    for (const Ref<Animator>& animator : std::vector(*liveAnimators)) {
        // Animators on the Steps clock pass only in the step phase, and the rest only in the frame
        // phase, so none advances in both.
        if (!animator || !animator->Live() || (animator->Clock == AnimatorClock::Steps) != inStep) continue;
        const float seconds = animator->Clock == AnimatorClock::Unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guarded(animator.Get(), [&] { animator->Advance(seconds); });
    }
}

const PhaseWork stepWork(Phase::StepAnimation, "animators", [] { AdvanceAnimators(true); });
const PhaseWork frameWork(Phase::Animation, "animators", [] { AdvanceAnimators(false); });

}  // namespace

DESCRIBE(Animator) {
    type.Field("Graph", &Animator::graph_);
    FIELDS(Clock, AppliesRootMotion, Speed, Model);
    METHODS(Rebind, Advance);
    type.Method(
            "Play", +[](Animator& self, std::string state) { self.Play(state); })
        .Method(
            "Raise", +[](Animator& self, std::string trigger) { self.Raise(trigger); })
        .Method(
            "Get", +[](Animator& self, std::string name) { return self.Float(name); })
        .Method(
            "Set", +[](Animator& self, std::string name, float value) { self.Set(name, value); })
        .Method(
            "StateName", +[](Animator& self, int layer) { return std::string(self.State(layer).name); });
}

void Animator::OnEnable() {
    liveAnimators->push_back(this);
    if (playback_) playback_->parameters.ForgetMissed();
}

void Animator::OnDisable() {
    RemoveFirst(*liveAnimators, Ref<Animator>(this));
    // Switching off just the component keeps its place in the graph; it rewinds only when the
    // object itself is no longer active.
    if (playback_ && !Host().ActiveInScene()) playback_->Rewind();
}

// Null without a graph. The graphs are compared because the described "Graph" field can be written
// without going through SetGraph, and the old playback would then belong to another graph.
Playback* Animator::Playing() const {
    if (!graph_) return nullptr;
    if (!playback_ || &playback_->graph != graph_.Get()) playback_ = std::make_shared<Playback>(*graph_);
    return playback_.get();
}

void Animator::SetGraph(Ref<AnimationGraph> graph) {
    graph_ = graph;
    playback_.reset();
}

void Animator::Rebind() {
    if (!Playing()) return;
    if (playback_->mixer) playback_->mixer->Restore();
    // Copied out first, as the reset drops the playback that holds them. Parameters and layers
    // start afresh.
    const ClipReplacements replacements = playback_->replacements;
    playback_.reset();
    Playing()->replacements = replacements;
}

void Animator::ReplaceClip(std::string_view name, Ref<AnimationClip> clip) {
    if (!Playing()) return;
    // Leaves at most one replacement for a name, so the latest wins.
    std::erase_if(playback_->replacements, [&](const auto& replacement) { return replacement.first == name; });
    playback_->replacements.emplace_back(name, clip);
}

// Does nothing when there is no graph or the lookup gives a negative index.
void Animator::Set(AnimationName name, float value) {
    const int parameter = Playing() ? playback_->ParameterToWrite(name) : -1;
    if (parameter >= 0) playback_->parameters.Set(parameter, value);
}

// Every kind of parameter is stored as a float: true becomes 1, and Bool reads any value but 0 as
// true.
void Animator::SetBool(AnimationName name, bool value) { Set(name, value); }
void Animator::SetInt(AnimationName name, int value) { Set(name, static_cast<float>(value)); }
void Animator::SetFloat(AnimationName name, float value) { Set(name, value); }
void Animator::Raise(AnimationName trigger) { Set(trigger, 1); }
void Animator::Lower(AnimationName trigger) { Set(trigger, 0); }

void Animator::EaseFloat(AnimationName name, float value, float dampSeconds) {
    const int parameter = Playing() ? playback_->ParameterToWrite(name) : -1;
    if (parameter >= 0) playback_->parameters.Ease(parameter, value, dampSeconds);
}

float Animator::Float(AnimationName name) const {
    const int parameter = Playing() ? graph_->FindParameter(name) : -1;
    return parameter >= 0 ? playback_->parameters.Get(parameter) : 0;
}

bool Animator::Bool(AnimationName name) const { return Float(name) != 0; }
int Animator::Int(AnimationName name) const { return RoundToInt(Float(name)); }

StateProgress Animator::State(int layer) const {
    return Playing() ? playback_->layers.at(layer).Progress() : StateProgress{};
}

// Enters the state in the first layer that has it and leaves later layers alone. Unlike the
// setters it throws when nothing is found, also when there is no graph.
void Animator::Play(AnimationName state, float fadeSeconds) {
    for (int layer = 0; Playing() && layer < Count(graph_->layers); ++layer) {
        const int found = graph_->layers[layer].FindState(state.text);
        if (found >= 0) return playback_->layers[layer].Enter(found, fadeSeconds);
    }
    throw Error("no state \"{}\" to play", state.text);
}

void Animator::AddListener(Ref<Component> listener) {
    std::erase(listeners_, nullptr);
    AddOnce(listeners_, listener);
}

void Animator::RemoveListener(Ref<Component> listener) { RemoveFirst(listeners_, listener); }

Ref<Object> Animator::Bone(std::string_view name) const { return FindBelow(Model ? *Model : Host(), name); }

/// Calls the enabled listeners of a kind, and tells whether there is any, enabled or not.
template <class Listener, class Call>
bool Animator::Notify(Call call) {
    bool any = false;
    const auto offer = [&](Component* component) {
        if (!component || !component->Class().IsA(TypeOf<Listener>())) return;
        any = true;
        if (component->Live()) Guarded(component, [&] { call(dynamic_cast<Listener&>(*component)); });
    };
    // By index, as a listener may add components or listeners.
    for (std::size_t index = 0; index < Host().ComponentList().size(); ++index)
        offer(Host().ComponentList()[index].get());
    // Listeners on the host itself were already offered the call as its components, so they are
    // skipped here to avoid a second one.
    for (std::size_t index = 0; index < listeners_.size(); ++index) {
        if (listeners_[index] && &listeners_[index]->Host() != &Host()) offer(listeners_[index].Get());
    }
    return any;
}

void Animator::Advance(float seconds) {
    if (!Playing()) return;
    // Holds on to the playback, because a listener or hook may call SetGraph or Rebind and reset
    // the member during this advance.
    const std::shared_ptr<Playback> playback = playback_;
    MoveRoot(playback->Advance(seconds * Speed, Host(), Model ? *Model : Host()));

    IkGoals goals;
    if (Notify<IkListener>([&](IkListener& listener) { listener.OnIkPass(goals); })) playback->figure->Reach(goals);

    // Taken out before any call, so that a hook that advances the animator again does not repeat
    // them.
    const AnimationNotices notices = std::exchange(playback->notices, {});
    for (const auto& call : notices.stateCalls) {
        Guarded(this, [&] { std::invoke(call.hook, *call.behaviour, *this, call.state); });
    }
    for (const AnimationEvent* event : notices.events) Guarded(this, [&] { Deliver(*event); });
}

void Animator::MoveRoot(Vec4 travel) {
    const Quat rotation = Host().Rotation();
    // The travel is in the host's own axes, with the turn about the up axis in w. Without a turn
    // the rotation is passed on untouched.
    const RootMotion motion{rotation * Vec3(travel),
                            travel.w == 0 ? rotation : Normalized(rotation * AboutAxis(kUp, travel.w))};
    const bool handled =
        Notify<RootMotionListener>([&](RootMotionListener& listener) { listener.OnRootMotion(motion); });
    // A disabled listener also counts as handling the motion, so the host then stays where it is.
    if (!handled && AppliesRootMotion && travel != Vec4())
        Host().SetPose(Host().Position() + motion.move, motion.rotation);
}

void Animator::Deliver(const AnimationEvent& event) {
    if (!Host().Send(event.method, event.argument)) {
        Log::Warning("{}: nothing receives the clip event \"{}\"", Host().Path(), event.method);
    }
}

}  // namespace engine

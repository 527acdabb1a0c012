#pragma once

#include "engine/animation/clip.hpp"
#include "engine/animation/listeners.hpp"
#include "engine/animation/name.hpp"

namespace engine {

/// An animator's controller: parameters, and layers of states with the transitions between them.
/// Parameters and states refer to each other by index, and -1 means none.
class AnimationGraph final : public Asset {
public:
    struct Parameter {
        enum class Kind { Bool, Int, Float, Trigger };

        std::string name;
        std::uint64_t hash = 0;
        Kind kind = Kind::Float;
        float initial = 0;
        /// How long blends take to follow a jump of its value.
        float smoothingSeconds = 0;
    };

    /// A clip, a blend of motions along a parameter, or a choice between them that is made on entering the state.
    struct Motion {
        Ref<AnimationClip> clip;
        int parameter = -1;
        bool picks = false;
        /// In rising order of `at`.
        std::vector<Motion> options;
        /// The value of the parent's parameter at which this plays alone.
        float at = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        int parameter = 0;
        Test test = Test::Equal;
        float value = 0;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        /// The time that the current state must have reached.
        float after = 0;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        Motion motion;
        float speed = 1;
        int speedParameter = -1;
        /// In the order in which they are tried.
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        int FindState(std::string_view name) const;

        /// The objects that it drives, each with all below it; everything when empty.
        std::vector<std::string> mask;
        /// A bone that keeps the direction which this layer's clips give it, however earlier layers turn its parent.
        std::string steadyBone;
        std::vector<State> states;
        int start = 0;
    };

    static void Describe(Type<AnimationGraph>& type);
    /// Throws for an unknown key, clip, state, parameter or behaviour.
    static std::unique_ptr<AnimationGraph> FromJson(const Json& json);

    int FindParameter(AnimationName name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// Every channel that one of its clips drives.
    std::vector<int> channels;
    /// The clips that are written out inside its file.
    std::vector<std::unique_ptr<AnimationClip>> ownClips;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/engine.hpp"

namespace engine {

class Animator;

/// Where the playing clips carry the animator's object in one update.
struct RootMotion {
    /// The change of position, in world space and at the figure's scale.
    Vec3 move;
    /// The object's world rotation after the clips' turn.
    Quat rotation;
};

/// A component that moves the object in the animator's place. It is on the animator's object, or is added with
/// `Animator::AddListener`.
class RootMotionListener {
public:
    virtual ~RootMotionListener() = default;
    /// On every update while the component is enabled, also without motion and with `AppliesRootMotion` off.
    virtual void OnRootMotion(const RootMotion& motion) = 0;
};

/// A world point for a figure to look at. Weights are clamped to 0..1.
struct LookGoal {
    Vec3 point;
    float weight = 0;
    /// The share of the turn that the spine and chest make; at 1 an aimed weapon points at the goal.
    float bodyWeight = 0;
    /// The share of what is left that the neck and head make.
    float headWeight = 1;
    /// 0 follows a point all the way round, 0.5 to 90 degrees from the figure's forward, 1 not at all.
    float clampWeight = 0.5f;
};

/// Where a hand should be and where its elbow should point, in world space.
struct HandGoal {
    Vec3 position;
    float positionWeight = 0;
    Quat rotation;
    float rotationWeight = 0;
    Vec3 elbow;
    float elbowWeight = 0;
};

/// What a figure on the shared skeleton reaches for. Every weight begins each update at 0.
struct IkGoals {
    LookGoal look;
    HandGoal leftHand;
    HandGoal rightHand;
};

/// A component that bends the animated pose. It is on the animator's object, or is added with `Animator::AddListener`.
class IkListener {
public:
    virtual ~IkListener() = default;
    /// On every update while the component is enabled, after the pose is written.
    virtual void OnIkPass(IkGoals& goals) = 0;
};

/// What a layer is playing. A state is current from the moment that a transition to it begins.
struct StateProgress {
    bool Is(std::string_view stateName) const { return name == stateName; }

    std::string_view name;
    /// Passes through its clip: 0 on entry and 1 at the end, counting on after that, also when played backwards.
    float time = 0;
    /// The length of its clip, or of its blend of clips, at speed 1; 0 without a clip.
    float seconds = 0;
};

/// Code that a graph attaches to a state, as `{"$type": "Name", ...}`. Each animator has copies of its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator& /*animator*/, const StateProgress& /*state*/) {}
    /// On every update while the state is current, the one that enters it included.
    virtual void OnUpdate(Animator& /*animator*/, const StateProgress& /*state*/) {}
    /// When a transition away begins.
    virtual void OnExit(Animator& /*animator*/, const StateProgress& /*state*/) {}
};

}  // namespace engine

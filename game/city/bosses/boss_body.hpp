#pragma once

#include "engine/engine.hpp"
#include "engine/physics/listeners.hpp"

namespace engine {
class AnimationClip;
class Animator;
class PathAgent;
class Speaker;
}  // namespace engine

namespace Game::Mission::Boss {

class BossManager;
class BossWeapon;
class SelectPlayerTransformDecision;

/// Plays a boss's walk and its attacks. Every attack goes through one slot of the graph, whose clip is swapped.
class BossAnimationController final : public engine::Component {
public:
    static void Describe(engine::Type<BossAnimationController>& type);
    using DoAction = std::function<void()>;

    static constexpr const char* ActionAnimationClipName = "DummyAction";
    static constexpr const char* ActionStateName = "Action";
    static constexpr const char* LocomotionStateName = "Locomotion";

    void PlayAction(engine::Ref<engine::AnimationClip> clip, DoAction callback);
    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(std::string_view stateName) const;
    bool ActionIsPlaying() const { return AnimatorIsPlaying(ActionStateName); }
    /// An action playing, asked for and not ended, or still to fire.
    bool Busy() const { return ActionIsPlaying() || m_Action || bool(ActionDelegate); }
    bool CanPlayAction() const { return !Busy(); }
    bool Dead() const { return m_Die; }
    void SetDie(bool die) { m_Die = die; }

    // Clip events
    void StartAction() {}
    void Action();
    void EndAction() { m_Action = false; }

    engine::Ref<engine::Animator> m_MainAnimator;
    bool m_Action = false;
    bool m_Die = false;
    float m_Speed = 0;
    DoAction ActionDelegate;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Walks a boss along its agent's path, and turns it.
class BossMovment final : public engine::Component {
public:
    static void Describe(engine::Type<BossMovment>& type);

    void Stoping(bool stop);
    /// Turns by at most `speed` radians, also far more than a frame's worth.
    void RotateToTarget(engine::Vec3 target, float speed, bool actionControl);
    void SetDestination(engine::Vec3 position);
    void SetActiveAgent(bool active);
    float remainingDistance() const;
    float stoppingDistance() const;
    /// Paths are planned at once.
    bool pathPending() const { return false; }

    engine::Ref<BossAnimationController> m_BossAnimationController;
    engine::Ref<engine::PathAgent> m_NavMeshAgent;
    float m_SpeedModifier = 1;

private:
    void OnFrame() override;
    bool Busy() const;
    bool Dead() const;
};

/// Starts a boss's attacks, and fires the weapon when the attack clip says so.
class BossShooting final : public engine::Component, public engine::CollisionListener {
public:
    static void Describe(engine::Type<BossShooting>& type);

    /// Skipped, not queued, while another attack plays.
    void Atack(int weaponIndex);
    void ActionHandler();

    engine::Ref<BossAnimationController> m_AnimationController;
    engine::Ref<BossManager> manager;
    std::vector<engine::Ref<BossWeapon>> weapons;
    engine::Ref<engine::Speaker> m_ShootingAudio;
    /// The player touched the boss since its last attack began.
    bool playerBeside = false;
    int m_WeaponIndex = 0;

private:
    void OnCollisionBegin(const engine::Collision& collision) override;
};

/// Put on the player, so that a boss's decision can find it.
class PlayerTransformTracker final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerTransformTracker>& type);

    engine::Ref<SelectPlayerTransformDecision> m_PlayerTransformDecision;

private:
    void OnEnable() override;
};

}  // namespace Game::Mission::Boss

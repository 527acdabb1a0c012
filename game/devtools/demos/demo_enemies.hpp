#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/character/damage/hit_entity.hpp"

// The zombie demo: enemies that exercise the hit and damage model outside the game. Nothing of the game calls them;
// they act only when placed in a demo scene.

namespace engine {
class Animator;
class PathAgent;
}  // namespace engine

namespace Game::Demo {

enum class AnimationState { Idle, Walk, Run, Attack, Dead };

/// A melee enemy that walks up to the player and strikes while in reach. Corpses are cleared once there are many.
class EnemyAI : public HitEntity {
public:
    static void Describe(engine::Type<EnemyAI>& type);

    /// Corpses of all enemies that still lie about.
    static inline engine::PerRun<int> corpseCounter;

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    /// Metres.
    float AttackDistance = 2;
    /// Seconds between strikes.
    float AttackTimeout = 1;
    bool Aggresive = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    virtual void UpdateAnimState() {}

    engine::Ref<engine::PathAgent> agent;
    engine::Ref<HitEntity> player;
    float attackTimer = 0;
    Character::InputFilter velocityFilter{10, 1};
    float targetSpeed = 0;
    float deadTimeout = 0;
    /// Metres per second.
    float agentSpeed = 0;
    AnimationState animState = AnimationState::Idle;

private:
    void RemoveOldCorpse();
    void Strike();
    void Chase();
};

/// The enemy with an animation graph of a walking body: "Speed", "Injured" and "Die".
class Zombie final : public EnemyAI {
public:
    static void Describe(engine::Type<Zombie>& type);

    void OnDie() override;

private:
    void OnStart() override;
    void UpdateAnimState() override;

    engine::Ref<engine::Animator> animator;
    bool injured = false;
};

/// The enemy whose graph has a plain state for each thing it does.
class CaveWorm final : public EnemyAI {
public:
    static void Describe(engine::Type<CaveWorm>& type);

    void OnDie() override;

    // The states of its animation graph; the dead one plays once.
    std::string ClipIdle = "Idle";
    std::string ClipMove = "Move";
    std::string ClipAttack = "Attack";
    std::string ClipDead = "Dead";

private:
    void OnStart() override;
    void UpdateAnimState() override;
    void Play(const std::string& clip);

    engine::Ref<engine::Animator> animator;
    std::string playing;
};

}  // namespace Game::Demo

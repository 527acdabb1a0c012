#pragma once

#include "engine/physics/listeners.hpp"
#include "game/weapons/explosions/force_multipliers.hpp"

class HitEntity;

namespace Game::Enemy {
class HumanoidStatusNPC;
}

namespace Game::Character {

class AnimationController;
class Human;
class Player;

/// The kick that throws whatever stands in the trigger in front of the hero.
class SuperKick final : public engine::Component, public engine::TriggerListener {
public:
    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;

    static void Describe(engine::Type<SuperKick>& type);

    /// From the press to the hit. The hero enters no vehicle meanwhile.
    static inline engine::PerRun<bool> isInKickState;

    void Reset();
    bool KickConditions() const;
    void Kick();
    void Push(engine::Body& body, float multiplier) const;

    engine::Ref<engine::Object> SuperKickButton;
    /// From the press to the hit.
    float TimeOffsetForAnimation = 0.5f;
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;
    int staminaForKick = 50;
    Effects::ForceMultipliers multipliers;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override { *isInKickState = false; }
    void OnTriggerContinue(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    void BeginKick();
    void KickHuman(Human& human) const;
    void KickNpc(Enemy::HumanoidStatusNPC& status) const;
    void KickLooseBody(engine::Body& body) const;
    void KickProp() const;
    void KickVehicle(engine::Body& body) const;
    void Hurt(HitEntity& victim, float damage) const;

    engine::Ref<Player> player;
    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::Object> lastTarget;
    engine::Vec3 hitPosition;
    /// Counts down to the next kick.
    float kickTimer = 0;
    bool isGrounded = false;
    bool isEnoughStamina = false;
};

}  // namespace Game::Character

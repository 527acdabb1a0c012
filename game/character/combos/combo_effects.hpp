#pragma once

#include "game/character/combos/base_buff.hpp"
#include "game/character/combos/combo_manager.hpp"
#include "game/character/damage/defence.hpp"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Character {

class AnimationController;

/// The base of what a combo sets off: a timed buff, or an instant reward.
class BaseComboEffect : public BaseBuff {
public:
    static void Describe(engine::Type<BaseComboEffect>& type);

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    /// With `MultAsStackCount` the multiplier becomes the stack count first.
    virtual void StartEffect(const ComboManager::ComboInfo& comboInfo);
    virtual void StopEffect(const ComboManager::ComboInfo& comboInfo);
    /// Takes the current hero, and the values to restore, anew. The effect must be stopped first.
    virtual void CaptureHero() {}

    bool MultAsStackCount = false;
    /// Ends its controller's other effects and pauses its combos for its own duration.
    bool IsFinisher = false;
};

/// More damage for the weapon of its controller.
class DamageBurstCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<DamageBurstCombo>& type);

    void CaptureHero() override;

    float DamagePercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void SetDamage(float damage) const;

    engine::Ref<Weapons::Weapon> linkedWeapon;
    float originalDamage = 0;
};

/// Faster running, flying and climbing.
class SpeedBurstCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<SpeedBurstCombo>& type);

    void CaptureHero() override;

    float SpeedPercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    engine::Ref<AnimationController> animationController;
    engine::Vec2 originalSpeedMults{1, 1};
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
};

/// More defence.
class DefenceBurstCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<DefenceBurstCombo>& type);

    void CaptureHero() override;

    ::Defence DefencePerStack;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    std::shared_ptr<::Defence> originalDefence;
    engine::Ref<Player> player;
};

/// Keeps the hero on its feet through collisions or explosions.
class ImuneToFallCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<ImuneToFallCombo>& type);

    void CaptureHero() override;

    bool CollisionInvul = false;
    bool ExplosionInvul = false;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    engine::Ref<Player> player;
    bool originalCollisionInvul = false;
    bool originalExplosionInvul = false;
    // The immunities are counted, so the clear gives back exactly what the stacks took.
    int raisedCollisionInvul = 0;
    int raisedExplosionInvul = 0;
};

/// Extra experience for the victim, growing with the combo.
class ExperienceBurstCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<ExperienceBurstCombo>& type);

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect(const ComboManager::ComboInfo&) override {}
    void CaptureHero() override;

    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

private:
    void OnStart() override;

    engine::Ref<Player> player;
};

/// Health back, growing with the combo.
class HPRegenCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<HPRegenCombo>& type);

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect(const ComboManager::ComboInfo&) override {}
    void CaptureHero() override;

    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

private:
    void OnStart() override;

    engine::Ref<Player> player;
};

/// A rage that is only seen: its visual effect for its duration.
class EnrageCombo final : public BaseComboEffect {
public:
    static void Describe(engine::Type<EnrageCombo>& type);
};

/// Holds combo effects; it moves under the combo manager.
class CombosPlaceholder final : public engine::Component {
public:
    static void Describe(engine::Type<CombosPlaceholder>& type);

private:
    void OnStart() override;
};

}  // namespace Game::Character

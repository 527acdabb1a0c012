#pragma once

#include "game/shop/items/game_item_ability.hpp"
#include "game/weapons/missiles/launch_parameters.hpp"

namespace Game::Items {

/// An ability that a button of its own sets off.
class ActiveAbility : public GameItemAbility {
public:
    Character::AbilityType GetAbilityType() const override { return Character::AbilityType::Active; }
};

/// Flight, or one of the two immunities that a flying hero can have.
class GameItemFly final : public ActiveAbility {
public:
    static void Describe(engine::Type<GameItemFly>& type);

    void Enable() override { Switch(true); }
    void Disable() override;

    engine::Ref<engine::Object> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

private:
    void Switch(bool on) const;
};

/// The rope, or the skill of shooting it in flight.
class GameItemRope final : public ActiveAbility {
public:
    static void Describe(engine::Type<GameItemRope>& type);

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    engine::Ref<engine::Object> ShotRopeButton;
    bool UseInFly = false;

private:
    void Switch(bool on) const;
};

/// The kick that sends people and cars flying.
class GameItemSuperKick final : public ActiveAbility {
public:
    static void Describe(engine::Type<GameItemSuperKick>& type);

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    engine::Ref<engine::Object> KickButton;

private:
    void Switch(bool on) const;
};

/// One load for the missile button.
class GameItemSelfHomingRocket final : public GameItemAbility {
public:
    static void Describe(engine::Type<GameItemSelfHomingRocket>& type);

    Character::AbilityType GetAbilityType() const override { return Character::AbilityType::Unique; }
    void Enable() override;
    void Disable() override { LaunchButton->SetActive(false); }

    engine::Ref<engine::Object> LaunchButton;
    Code::Game::Weapons::Projectiles::HomingMissiles::Utils::LaunchParameters parameters;
};

/// The landing that no fall can hurt, or the blast that goes with it.
class GameItemSuperLanding final : public GameItemAbility {
public:
    static void Describe(engine::Type<GameItemSuperLanding>& type);

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    bool SuperLandingExplosion = false;

private:
    void Switch(bool on) const;
};

/// Climbing up walls.
class GameItemWallClimb final : public GameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

/// The shield, which is bought anew once it breaks.
class GameItemPowerShield final : public GameItemAbility {
public:
    void OnBuy() override;
    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items

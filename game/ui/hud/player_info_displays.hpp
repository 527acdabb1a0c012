#pragma once

#include "engine/ui/ui.hpp"
#include "game/missions/progression/player_info_manager.hpp"

namespace Game::UI {

/// Keeps one value of the wallet on show.
class PlayerInfoDisplayBase : public engine::Component {
protected:
    virtual Character::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;

private:
    void OnCreate() override;

    void Follow(int value);
};

/// Shows any value as a number after a prefix.
class PlayerIntInfoDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(engine::Type<PlayerIntInfoDisplay>& type);

    Character::PlayerInfoType InfoType = Character::PlayerInfoType::Money;
    engine::Ref<engine::Label> TextLink;
    /// In English. Chinese shows only the prefixes that it has a counterpart for.
    std::string BeforeText;

private:
    Character::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// Shows the way to the next level.
class PlayerExperienceDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(engine::Type<PlayerExperienceDisplay>& type);

    engine::Ref<engine::Slider> SliderLink;
    engine::Ref<engine::Label> TextLink;

private:
    Character::PlayerInfoType GetInfoType() const override { return Character::PlayerInfoType::Experience; }
    void Display() override;
};

/// Shows the shop's icon of the player's VIP level.
class PlayerVipLevelDisplay final : public PlayerInfoDisplayBase {
public:
    static void Describe(engine::Type<PlayerVipLevelDisplay>& type);

    engine::Ref<engine::Picture> ImageLink;

private:
    Character::PlayerInfoType GetInfoType() const override { return Character::PlayerInfoType::VipLvL; }
    void Display() override;
};

}  // namespace Game::UI

#pragma once

#include "game/character/powers/player_ability_manager.hpp"
#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// A super power, which works while it sits in one of the loadout's ability slots.
class GameItemAbility : public GameItem {
public:
    static void Describe(engine::Type<GameItemAbility>& type);

    bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const override { return true; }
    virtual Character::AbilityType GetAbilityType() const { return Character::AbilityType::Passive; }
    virtual void Enable() {}
    virtual void Disable() {}

    /// Put on with it, and taken off when no other ability needs them.
    std::vector<engine::Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;
};

}  // namespace Game::Items

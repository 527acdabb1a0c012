#pragma once

#include "game/character/powers/player_ability_manager.hpp"
#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// A super power, which works while it sits in one of the loadout's ability slots.
class GameItemAbility : public GameItem {
public:
    // TODO(shop): describe it, with RelatedSkins, and write its kinds.
    virtual Character::AbilityType GetAbilityType() const { return Character::AbilityType::Passive; }
    virtual void Enable() {}
    virtual void Disable() {}

    /// Put on with it, and taken off when no other ability needs them.
    std::vector<engine::Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;
};

}  // namespace Game::Items

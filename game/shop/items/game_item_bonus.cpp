/*
 * Describes bonuses, refuses those the player could not make use of and matches them by type and
 * value.
 */
#include "game/shop/items/game_item_bonus.hpp"

#include "game/missions/progression/player_info_manager.hpp"

using Game::Character::PlayerInfoManager;

namespace Game::Items {

DESCRIBE(GameItemBonus) { FIELDS(BonusType, BonusValue); }

bool GameItemBonus::CanBeBought() const {
    // The level must be a gain: a bonus of 3 is open to level 2 but not to level 3.
    if (BonusType == BonusTypes::VIP) return PlayerInfoManager::VipLevel() < BonusValue;
    if (BonusType != BonusTypes::Money) return true;
    const int most = PlayerInfoManager::Instance()->GetMaxValue(Character::PlayerInfoType::Money);
    // With a limit of 1000 and 900 held, 100 passes and 101 does not. Subtracting avoids the
    // overflow that adding two large sums could cause.
    return BonusValue <= most - PlayerInfoManager::Money();
}

bool GameItemBonus::SameParametrWithOther(const ItemParameters& parametrs) const {
    if (parametrs.empty() || parametrs.size() > 2) return false;
    if (std::get<int>(parametrs[0]) != static_cast<int>(BonusType)) return false;
    return parametrs.size() == 1 || std::get<int>(parametrs[1]) == BonusValue;
}

}  // namespace Game::Items

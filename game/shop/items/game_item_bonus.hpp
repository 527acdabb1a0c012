#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Items {

enum class BonusTypes { VIP, Money, WeaponSlot };

/// A VIP level, a sum of money or the key to a weapon slot.
class GameItemBonus final : public GameItem {
public:
    static void Describe(engine::Type<GameItemBonus>& type);

    bool CanBeBought() const override;
    /// Compares the type and, when a second value is given, the value.
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;

    BonusTypes BonusType = BonusTypes::VIP;
    /// The level, or the sum.
    int BonusValue = 1;
};

}  // namespace Game::Items

#pragma once

#include "game/shop/items/game_item.hpp"
#include "game/weapons/ammo/ammo_types.hpp"

namespace Game::Items {

/// Ammunition or medicine. Its owned amount is the player's reserve.
class GameItemAmmo final : public GameItem {
public:
    static void Describe(engine::Type<GameItemAmmo>& type);

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;

    AmmoTypes AmmoType = AmmoTypes::mm9;
    engine::Ref<engine::Object> ammoPrefab;
};

}  // namespace Game::Items

#pragma once

#include "game/shop/items/game_item.hpp"

/// Several items that are given together.
class GameItemPack final : public Game::Items::GameItem {
public:
    static void Describe(engine::Type<GameItemPack>& type);

    /// A list is known by the pack that owns it.
    bool SameParametrWithOther(const Game::Items::ItemParameters& parametrs) const override;

    std::vector<engine::Ref<GameItem>> PackedItems;
};

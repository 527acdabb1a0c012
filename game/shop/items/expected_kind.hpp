#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// The item as the kind that its `Type` promises. For any other it logs the warning and gives none.
template <class Kind>
engine::Ref<Kind> Expect(engine::Ref<GameItem> item, std::string_view warning) {
    const auto found = item.As<Kind>();
    if (!found) engine::Log::Warning("{}", warning);
    return found;
}

}  // namespace Game::Items

/*
 * Turns the catalogue's hierarchy into a plain list of shelves, and builds the shop's panel from
 * that list. ShopLayout decides which pieces exist, where they go and what they are called;
 * GenerateUI copies a blank for each piece and connects it to its item.
 */
#include "game/shop/service/shop_layout.hpp"

#include "engine/ui/box.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Items::GameItem;

namespace Game::Shop {
namespace {

// Divisions and ordinary items are both GameItem, so isDivision tells which of the two a call
// wants.
std::vector<Ref<GameItem>> ShownBelow(const Object& parent, bool divisions) {
    auto items = parent.FindAllInChildren<GameItem>();
    std::erase_if(items, [&](Ref<GameItem> item) {
        return item->ShopVariables.HideInShop || item->ShopVariables.isDivision != divisions;
    });
    return items;
}

ShopPiece PieceFor(const Ref<GameItem> item, std::string where = {}) {
    return {item, std::move(where), item->Host().Name()};
}

/// A copy of the blank, made into the piece below `holder`.
Ref<Object> Place(const Object& blank, const Object& holder, const ShopPiece& piece) {
    const Ref<Object> copy = blank.Copy(holder.FindChild(piece.where));
    copy->SetName(piece.name);
    copy->SetLocalScale(kOne);
    return copy;
}

}  // namespace

std::vector<ShopShelf> ShopLayout(const Object& catalogue) {
    std::vector<ShopShelf> shelves;
    for (const Ref<GameItem> division : ShownBelow(catalogue, true)) {
        // Button and row get the same name and an empty `where`, so each lies directly below its
        // own holder.
        ShopShelf& shelf = shelves.emplace_back(PieceFor(division), PieceFor(division));
        for (const Ref<GameItem> item : ShownBelow(division->Host(), false))
            shelf.items.push_back(PieceFor(item, "Viewport/Content"));
    }
    return shelves;
}

void ShopManager::GenerateUI() {
    // The old buttons go first, or a second run would add a second set beside them.
    ExtensionMethods::DestroyChildrens(*Links.Categories);
    ExtensionMethods::DestroyChildrens(*Links.Elements);
    Items::ItemsManager::Instance()->AssembleGameitems();
    for (const ShopShelf& shelf : ShopLayout(*GameItemsHierarhy)) {
        const auto category = Place(*BlankCategory, *Links.Categories, shelf.button)->Find<ShopCategory>();
        category->GameItem = shelf.button.item;
        // The row must exist before its items, which are placed inside it at "Viewport/Content";
        // BlankContainer has to have that path.
        category->Container = Place(*BlankContainer, *Links.Elements, shelf.row);
        category->Container->Find<Box>()->FillParent();
        // SetUP comes after GameItem and Container are assigned, so that it finds both in place.
        category->SetUP();
        for (const ShopPiece& piece : shelf.items) {
            const auto button = Place(*BlankElement, *category->Container, piece)->Find<ShopItem>();
            button->GameItem = piece.item;
            button->SetUP();
        }
    }
    Log::Info("Shop UI is generated");
}

}  // namespace Game::Shop

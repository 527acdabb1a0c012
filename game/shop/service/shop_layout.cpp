#include "game/shop/service/shop_layout.hpp"

#include "engine/ui/box.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Items::GameItem;

namespace Game::Shop {
namespace {

std::vector<Ref<GameItem>> ShownBelow(const Object& parent, bool divisions) {
    auto items = parent.FindAllInChildren<GameItem>();
    std::erase_if(items, [&](Ref<GameItem> item) {
        return item->ShopVariables.HideInShop || item->ShopVariables.isDivision != divisions;
    });
    return items;
}

Ref<Object> CopyFor(const GameItem& item, const Object& blank, Ref<Object> parent) {
    const Ref<Object> copy = blank.Copy(parent);
    copy->SetName(item.Host().Name());
    copy->SetLocalScale(kOne);
    return copy;
}

}  // namespace

std::vector<Shelf> ShelvesOf(const Object& catalogue) {
    std::vector<Shelf> shelves;
    for (const Ref<GameItem> division : ShownBelow(catalogue, true))
        shelves.push_back({division, ShownBelow(division->Host(), false)});
    return shelves;
}

void ShopManager::GenerateUI() {
    ExtensionMethods::DestroyChildrens(*Links.Categories);
    ExtensionMethods::DestroyChildrens(*Links.Elements);
    Items::ItemsManager::Instance()->AssembleGameitems();
    for (const auto& [division, items] : ShelvesOf(*GameItemsHierarhy)) {
        const auto category = CopyFor(*division, *BlankCategory, Links.Categories)->Find<ShopCategory>();
        category->GameItem = division;
        category->Container = CopyFor(*division, *BlankContainer, Links.Elements);
        category->Container->Find<Box>()->FillParent();
        category->SetUP();
        for (const Item item : items) {
            const auto button =
                CopyFor(*item, *BlankElement, category->Container->FindChild("Viewport/Content"))->Find<ShopItem>();
            button->GameItem = item;
            button->SetUP();
        }
    }
    Log::Info("Shop UI is generated");
}

}  // namespace Game::Shop

/*
 * Builds the catalogue from the items found among the children and answers lookups by ID. Init
 * runs once and assembles the registry, in which AddItem settles clashes of IDs before it stores
 * an item. GetItem then reads that registry, while FixLinks works on the authored lists instead.
 */
#include "game/shop/items/items_manager.hpp"

#include "engine/ui/sprite.hpp"

using namespace engine;

namespace Game::Items {

DESCRIBE(ItemsManager) {
    FIELDS(ShowDebug, ssss, items);
    METHODS(GetItem, FixLinks);
}

void ItemsManager::Init() {
    if (inited) return;
    Service<ItemsManager>::Register(this);
    AssembleGameitems();
    inited = true;
}

const ItemsManager::Registry& ItemsManager::AssembleGameitems() {
    // Without this, a second assembly would find each item's own ID taken and give it a new one.
    registry.clear();
    for (const Ref<GameItem> item : FindAllInChildren<GameItem>()) {
        AddItem(item);
        item->Init();
    }
    return registry;
}

bool ItemsManager::AddItem(Ref<GameItem> item) {
    const std::string& name = item->ShopVariables.Name;
    if (registry.contains(item->ID)) {
        if (ShowDebug) Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", name);
        GenerateID(item);
    }
    // The second look covers a generated ID that is taken as well. The item is then left out and
    // the earlier holder of the ID stays.
    if (registry.contains(item->ID)) {
        if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", name);
        return false;
    }
    registry[item->ID] = item;
    if (ShowDebug) Log::Info("{} Added item name : {}", item->ID, item->Host().Name());
    return true;
}

int ItemsManager::GenerateID(Ref<GameItem> item) {
    // The low half of an identity is unique among live objects. Negated, it keeps clear of the designers' IDs.
    return item->ID = -static_cast<int>(static_cast<std::uint32_t>(AnyRef(&item->Host()).Id()));
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : registry)
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
    }
    const Ref<GameItem>* item = registry.Find(id);
    return item ? *item : nullptr;
}

void ItemsManager::FixLinks() {
    for (const Ref<GameItem> item : items) {
        for (const Ref<Sprite> sprite : ssss) {
            // A sprite named "PreviewImgPistol" goes to the item named "Pistol". If several
            // sprites match, the last one in the list wins.
            if (Replaced(sprite->Name(), "PreviewImg", "") == item->ShopVariables.Name)
                item->ShopVariables.ItemIcon = sprite;
        }
    }
}

}  // namespace Game::Items

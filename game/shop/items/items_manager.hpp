#pragma once

#include "game/foundation/services/service.hpp"
#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// The catalogue: finds the items on and below its object by their IDs.
class ItemsManager final : public engine::Component {
public:
    using Registry = engine::OrderedMap<int, engine::Ref<GameItem>>;

    static void Describe(engine::Type<ItemsManager>& type);
    /// May be none.
    static engine::Ref<ItemsManager> Instance() { return Service<ItemsManager>::Found(); }

    /// Registers the active items, once.
    void Init();
    const Registry& AssembleGameitems();
    /// An item whose ID is taken gets another, which does not last beyond the run.
    bool AddItem(engine::Ref<GameItem> item);
    int GenerateID(engine::Ref<GameItem> item);

    /// None for an ID that is not registered.
    engine::Ref<GameItem> GetItem(int id) const;
    const Registry& Items() const { return registry; }
    /// Forgets every registered item, for a developer's test of an empty catalogue.
    void ClearRegistry() { registry.clear(); }

    /// An authoring aid: gives each of `items` the sprite of `ssss` that is named after it.
    void FixLinks();

    bool ShowDebug = false;
    std::vector<engine::Ref<engine::Sprite>> ssss;
    std::vector<engine::Ref<GameItem>> items;

private:
    void OnCreate() override { Service<ItemsManager>::Register(this); }

    Registry registry;
    bool inited = false;
};

}  // namespace Game::Items

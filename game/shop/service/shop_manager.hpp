#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// The scene's shop service. It keeps what the player owns, in one table for each currency.
class ShopManager final : public engine::Component {
public:
    /// Item IDs and their owned amounts. An item counts as bought while it is listed, even with none left.
    using BoughtItems = engine::OrderedMap<int, int>;

    static void Describe(engine::Type<ShopManager>& type);
    static engine::Ref<ShopManager> Instance() { return Service<ShopManager>::Found(); }

    static const BoughtItems& BoughtItemsCoins() { return Table(false); }
    static const BoughtItems& BoughtItemsGems() { return Table(true); }
    /// 0 for an item that is not listed.
    static int GetBIValue(int id, bool inGems = false);
    /// Always in the money table. This and the next store at once.
    static void SetBIValue(int id, int value);
    static void DeleteFromBI(int id, bool fromGems);
    /// Clears the stored keys; the tables in memory stay until the service starts again.
    static void ClearBI(bool coinsOnly);
    static bool BoughtAlredy(engine::Ref<Items::GameItem> item);
    static bool BoughtAlredy(int id);

    void SavePlayerInfo() const;

    bool ShowDebug = false;

private:
    static constexpr const char* BIKeysArrayName = "BoughtItemsKeys";
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsPrefix = "Gems";

    void OnCreate() override { Init(); }
    void Init();

    /// Loads the tables when the service has not started.
    static BoughtItems& Table(bool gems);
    static void LoadBI();
    static void SaveBI();

    static inline engine::PerRun<BoughtItems> coinsTable;
    static inline engine::PerRun<BoughtItems> gemsTable;

    bool inited = false;
};

}  // namespace Game::Shop

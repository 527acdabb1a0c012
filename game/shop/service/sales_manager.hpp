#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Sprite;
}

namespace Game::Shop {

/// Picks the few items that are cheaper today, and remembers them for the day.
class SalesManager final : public engine::Component {
public:
    static void Describe(engine::Type<SalesManager>& type);
    static engine::Ref<SalesManager> Instance() { return Service<SalesManager>::Found(); }

    void Init();
    void UpdateSales();
    /// Percent; 0 for an item that is not on sale.
    static int GetSale(int itemID);
    /// None for any percent but 10, 20 and 30.
    engine::Ref<engine::Sprite> BadgeOf(int percent) const;

    bool DebugLog = false;
    /// For 10, 20 and 30 percent.
    std::vector<engine::Ref<engine::Sprite>> SalesSprites;
    int SalesCount = 2;
    std::vector<int> SalesValues{10, 20, 30};

private:
    /// Percents by item ID.
    using Sales = engine::OrderedMap<int, int>;

    Sales PickSales() const;
    static void LogSales();

    static inline engine::PerRun<Sales> currentSales;

    /// A file time.
    std::int64_t lastSalesUpdateTime = 0;
    bool inited = false;
};

}  // namespace Game::Shop

/*
 * Draws a few discounted items from the catalogue once a day and keeps the draw in the profile, so
 * that a restart on the same day brings back the same sales. Init reads the time of the last draw,
 * and UpdateSales then either draws anew or loads the stored percents. Both ways fill the static
 * currentSales, which GetSale reads for the price calculation.
 */
#include "game/shop/service/sales_manager.hpp"

#include "engine/ui/sprite.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Items::GameItem;
using Game::Items::ItemsManager;

namespace Game::Shop {
namespace {

constexpr const char* kUpdateTimeKey = "SalesUpdateTime";
constexpr const char* kSalesKey = "CurrentSales";
// Bounds the random draws: when few items qualify, the loop would otherwise never reach
// SalesCount.
constexpr int kMostPicks = 10'000;
constexpr std::array kBadgePercents{10, 20, 30};

// Checked at the moment of the draw, so an item bought later keeps its percent until the next one.
bool MayGoOnSale(Ref<GameItem> item) {
    const Items::ShopVariables& offer = item->ShopVariables;
    return !offer.isDivision && !offer.HideInShop && offer.price != 0 && !ShopManager::BoughtAlredy(item);
}

}  // namespace

DESCRIBE(SalesManager) {
    FIELDS(DebugLog, SalesSprites, SalesCount, SalesValues);
    STATE(currentSales);
    METHODS(GetSale);
}

void SalesManager::Init() {
    // The exchange sets the flag and returns its old value, so a second call ends here.
    if (std::exchange(inited, true)) return;
    lastSalesUpdateTime = BaseProfile::ResolveValueWitoutDefault<std::int64_t>(kUpdateTimeKey);
    UpdateSales();
}

void SalesManager::UpdateSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        *currentSales = PickSales();
        lastSalesUpdateTime = TimeManager::Today();
        BaseProfile::StoreValue(*currentSales, kSalesKey);
        BaseProfile::StoreValue(lastSalesUpdateTime, kUpdateTimeKey);
    } else {
        *currentSales = BaseProfile::ResolveValue(kSalesKey, Sales());
    }
    if (DebugLog) LogSales();
}

SalesManager::Sales SalesManager::PickSales() const {
    std::vector<Ref<GameItem>> items;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) items.push_back(item);
    Sales sales;
    // The catalogue's first item is never picked.
    for (int picks = 0; picks < kMostPicks && Count(sales) < SalesCount && Count(items) > 1; ++picks) {
        const Ref<GameItem> item = items[Random().Between(1, Count(items))];
        // An unfit or repeated item uses up a pick without adding a sale, so the result may hold
        // fewer than SalesCount.
        if (MayGoOnSale(item) && !sales.contains(item->ID)) sales[item->ID] = Random().Pick(SalesValues);
    }
    return sales;
}

void SalesManager::LogSales() {
    for (const auto& [id, percent] : *currentSales) {
        if (const auto item = ItemsManager::Instance()->GetItem(id))
            Log::Info("{} sale for item {}", percent, item->ShopVariables.Name);
    }
}

int SalesManager::GetSale(int itemID) {
    const int* percent = currentSales->Find(itemID);
    return percent ? *percent : 0;
}

Ref<Sprite> SalesManager::BadgeOf(int percent) const {
    // A shop with fewer badges shows none for the percents it lacks.
    const int index = IndexOf(kBadgePercents, percent);
    // With two sprites, 20 has index 1 and gets its badge, while 30 has index 2 and gets none.
    return index < 0 || index >= Count(SalesSprites) ? nullptr : SalesSprites[index];
}

}  // namespace Game::Shop

/*
 * Holds the amounts bought per item id in two tables, one for coins and one for gems, and keeps
 * each in the profile as two parallel arrays. Access goes through Table, which reloads both tables
 * from the profile for as long as no initialised manager is registered. The writers change a table
 * through it and then save both.
 */
#include "game/foundation/profile/base_profile.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

std::vector<int> StoredArray(const std::string& name) {
    return BaseProfile::ResolveArray<int>(name).value_or(std::vector<int>());
}

}  // namespace

ShopManager::BoughtItems& ShopManager::Table(bool gems) {
    const auto shop = Service<ShopManager>::Registered();
    if (!shop || !shop->inited) LoadBI();
    return gems ? *gemsTable : *coinsTable;
}

void ShopManager::LoadBI() {
    const auto load = [](const std::string& prefix) {
        const std::vector<int> ids = StoredArray(prefix + BIKeysArrayName);
        const std::vector<int> amounts = StoredArray(prefix + BIValuesArrayName);
        BoughtItems table;
        // Pairs by position and stops at the shorter array, so 3 ids with 2 amounts give two
        // entries. If an id occurs twice, the later amount wins.
        for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i) table[ids[i]] = amounts[i];
        return table;
    };
    *coinsTable = load("");
    *gemsTable = load(GemsPrefix);
}

void ShopManager::SaveBI() {
    const auto save = [](const BoughtItems& table, const std::string& prefix) {
        std::vector<int> ids;
        std::vector<int> amounts;
        for (const auto& [id, amount] : table) {
            ids.push_back(id);
            amounts.push_back(amount);
        }
        BaseProfile::StoreArray(ids, prefix + BIKeysArrayName);
        BaseProfile::StoreArray(amounts, prefix + BIValuesArrayName);
    };
    save(*coinsTable, "");
    save(*gemsTable, GemsPrefix);
}

int ShopManager::GetBIValue(int id, bool inGems) {
    const int* amount = Table(inGems).Find(id);
    return amount ? *amount : 0;
}

void ShopManager::SetBIValue(int id, int value) {
    // Table may reload first, so the change lands on the stored state; SaveBI then writes the
    // tables without loading again.
    Table(false)[id] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    Table(fromGems).erase(id);
    SaveBI();
}

void ShopManager::ClearBI(bool coinsOnly) {
    // Clearing the ids is enough to empty a stored table, as LoadBI pairs no amount without an id.
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(std::string(GemsPrefix) + BIKeysArrayName);
}

bool ShopManager::BoughtAlredy(Ref<Items::GameItem> item) {
    // Presence counts, not the amount: an entry of 0 is still bought. The item must not be null;
    // the overload by id checks that.
    return Table(item->ShopVariables.gemPrice).contains(item->ID);
}

bool ShopManager::BoughtAlredy(int id) {
    const auto item = Items::ItemsManager::Instance()->GetItem(id);
    return item && BoughtAlredy(item);
}

}  // namespace Game::Shop

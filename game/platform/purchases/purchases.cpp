/*
 * Builds the product catalogue on first use and attaches to its entries what a successful purchase
 * grants. The controller sets the grant that ends adverts when it is created, and the manager sets
 * those for upgrade points and gems when it starts, both through SetGrant.
 */
#include "game/platform/purchases/purchases.hpp"

#include "engine/ui/sprite.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/player_info_manager.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;
using GemPack = IAPQuiloManager::GemPack;

namespace {

constexpr const char* kAdsKey = "AdsEnabled";

}  // namespace

// Adverts count as enabled until the profile holds another value.
bool AdsProfiler::AdsEnabled() { return BaseProfile::ResolveValue(kAdsKey, true); }

void AdsProfiler::SetAdsEnabled(bool enabled) { BaseProfile::StoreValue(enabled, kAdsKey); }

REGISTER_TYPE(IAPController);

IAPController::Catalogue& IAPController::Items() {
    // Filling on demand frees callers from any order of start.
    if (catalogue->empty()) {
        *catalogue = {{Item::NoAds, {"com.iap.adsfree", IAPItem::IAPItemType::Durable}},
                      {Item::Money100, {"com.iap.money100"}},
                      {Item::Gems1, {"com.iap.money200"}},
                      {Item::Gems2, {"com.iap.money400"}},
                      {Item::Gems3, {"com.iap.money800"}},
                      {Item::Gems4, {"com.iap.money1600"}}};
    }
    return *catalogue;
}

void IAPController::SetGrant(Item item, std::function<void()> grant) {
    // A later grant for the same item replaces the earlier one. The item must be in the catalogue,
    // because `at` throws for one without an entry, such as `Money200`.
    Items().at(item).Callback = [grant = std::move(grant)](const std::string& /*receipt*/, bool succeeded) {
        if (succeeded) grant();
    };
}

void IAPController::OnCreate() {
    SetGrant(Item::NoAds, [] { AdsProfiler::SetAdsEnabled(false); });
}

DESCRIBE(GemPack) { FIELDS(Item, Icon, GemValue); }

DESCRIBE(IAPQuiloManager) { FIELDS(SpToAdd, FreeGemsIcon, GemPacks); }

const GemPack* IAPQuiloManager::GetPack(IAPController::Item item) const {
    // The first pack wins if two name the same item. The pointer leads into `GemPacks` and is good
    // only while that vector is unchanged.
    const auto found = std::ranges::find(GemPacks, item, &GemPack::Item);
    return found == GemPacks.end() ? nullptr : &*found;
}

void IAPQuiloManager::OnStart() {
    using enum IAPController::Item;
    // The amount is copied into the grant, since the static catalogue may outlive this component.
    IAPController::SetGrant(Money100, [points = SpToAdd] {
        PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + points);
    });
    for (const IAPController::Item item : {Gems1, Gems2, Gems3, Gems4}) {
        // A product without a pack keeps the callback it already has.
        if (const GemPack* pack = GetPack(item))
            IAPController::SetGrant(
                item, [gems = pack->GemValue] { PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + gems); });
    }
}

DESCRIBE(BuyIAPButtonController) {
    FIELDS(Item);
    METHODS(Click);
}

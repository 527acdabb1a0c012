#pragma once

#include "engine/engine.hpp"

namespace engine {
class Sprite;
}

/// A product of the store, with what buying it would grant.
struct IAPItem {
    enum class IAPItemType { Consumable, Durable };
    using BuyCallback = std::function<void(const std::string& receipt, bool succeeded)>;

    std::string Id;
    IAPItemType IapItemType = IAPItemType::Consumable;
    /// Empty, since no store is asked for it.
    std::string FormattedPrice = {};
    BuyCallback Callback = [](const std::string& /*receipt*/, bool /*succeeded*/) {};
};

/// The catalogue of the products that cost real money. None of them can be bought.
class IAPController final : public engine::Component {
public:
    enum class Item { NoAds, Money100, Money200, Gems1, Gems2, Gems3, Gems4 };
    using Catalogue = std::map<Item, IAPItem>;

    static Catalogue& Items();
    /// Starts no purchase.
    static void Buy(Item /*item*/) {}
    /// Makes `grant` the item's callback for a purchase that succeeded.
    static void SetGrant(Item item, std::function<void()> grant);

private:
    void OnCreate() override;

    static inline engine::PerRun<Catalogue> catalogue;
};

/// Says how many gems and upgrade points the products hold.
class IAPQuiloManager final : public engine::Component {
public:
    struct GemPack {
        static void Describe(engine::Type<GemPack>& type);

        IAPController::Item Item = IAPController::Item::NoAds;
        engine::Ref<engine::Sprite> Icon;
        int GemValue = 0;
    };

    static void Describe(engine::Type<IAPQuiloManager>& type);

    /// May be none.
    const GemPack* GetPack(IAPController::Item item) const;

    int SpToAdd = 0;
    engine::Ref<engine::Sprite> FreeGemsIcon;
    std::vector<GemPack> GemPacks;

private:
    void OnStart() override;
};

/// A button for one product.
class BuyIAPButtonController final : public engine::Component {
public:
    static void Describe(engine::Type<BuyIAPButtonController>& type);

    void Click() const { IAPController::Buy(Item); }

    IAPController::Item Item = IAPController::Item::NoAds;
};

/// The stored wish for adverts, which the product `NoAds` would end.
namespace AdsProfiler {

bool AdsEnabled();
void SetAdsEnabled(bool enabled);

}  // namespace AdsProfiler

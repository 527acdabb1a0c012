#pragma once

#include "game/foundation/services/service.hpp"
#include "game/shop/panels/shop_elements.hpp"
#include "game/shop/panels/shop_links.hpp"

namespace Game::Items {
class GameItemBonus;
}

namespace Game::Shop {

/// Where the shop shows an item. It tests false for an item that the shop does not show.
struct ShopPlace {
    explicit operator bool() const { return bool(button); }

    engine::Ref<ShopCategory> category;
    engine::Ref<ShopItem> button;
};

/// The scene's shop service. It keeps what the player owns, in one table for each currency, sells and gives items,
/// and drives the shop's screen.
class ShopManager final : public engine::Component {
public:
    using Item = engine::Ref<Items::GameItem>;
    /// Item IDs and their owned amounts. An item counts as bought while it is listed, even with none left.
    using BoughtItems = engine::OrderedMap<int, int>;

    static void Describe(engine::Type<ShopManager>& type);
    static engine::Ref<ShopManager> Instance() { return Service<ShopManager>::Found(); }

    // What the player owns
    static const BoughtItems& BoughtItemsCoins() { return Table(false); }
    static const BoughtItems& BoughtItemsGems() { return Table(true); }
    /// 0 for an item that is not listed.
    static int GetBIValue(int id, bool inGems = false);
    static int OwnedAmount(const Items::GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// Always in the money table. This and the next store at once.
    static void SetBIValue(int id, int value);
    static void DeleteFromBI(int id, bool fromGems);
    /// Clears the stored keys; the tables in memory stay until the service starts again.
    static void ClearBI(bool coinsOnly);
    static bool BoughtAlredy(Item item);
    static bool BoughtAlredy(int id);
    void SavePlayerInfo() const;

    // Buying and equipping. Where no item is given, the selected one is meant.
    bool ItemAvailableForBuy(Item item) const;
    static bool EnoughMoneyToBuyItem(Item item);
    static bool ItemAvailableForEquip(Item item);
    static bool CanBuyRobot();
    /// With today's sale. Both drop the fraction, which the charge rounds.
    static int ShownPrice(const Items::GameItem& item);
    /// Does not look at the balance.
    void Buy(Item item = {});
    /// Hands the item over as if it had been bought, without charging for it.
    void FreeBuy(Item item = {});
    /// The one way to hand the player an item. `onBuy` has a weapon equipped even without a free slot.
    void Give(Item item, bool onBuy = false);
    void Equip(Item item = {}, bool equipOnly = false);
    /// For a player who is short of the price: offers the selected item for a video.
    void OpenExchangePanel();
    void CloseExchangePanel() const {
        if (Links.ExchangePanel) Links.ExchangePanel->SetActive(false);
    }
    /// Buys `money` for `gems`, and then the selected item.
    void Exchange();

    // The screen
    static bool IsOpen();
    /// Every way into the shop calls the first, and every way out the second.
    void Enable();
    void Disable();
    void ChangeCategory(engine::Ref<ShopCategory> category);
    void SelectItem(engine::Ref<ShopItem> button);
    /// Does nothing without a place.
    void JumpTo(ShopPlace place);
    void JumpToMoneyCategory();
    void UpdateInfo();
    Item SelectedItem() const { return currentItem ? currentItem->GameItem : nullptr; }

    // Its dialogs
    /// Does nothing for a type that no dialog lists.
    void OpenDialogPanel(Item item = {});
    /// Without an item the dialog keeps its own.
    void UpdateDialogPanel(Item item = {}) const;
    /// Then asks for the next item that waits for a dialog.
    void CloseDialogPanel();
    void OpenGemsPanel();
    void CloseGemsPanel();

    // Its buttons
    /// The first item of the kind `T`, in the categories of that type, that has these parameters.
    template <class T>
    ShopPlace GetShopItemByType(Items::ItemsTypes itemType, const Items::ItemParameters& parametrs) const {
        return FindPlace(itemType, [&](Item item) { return item.As<T>() && item->SameParametrWithOther(parametrs); });
    }
    ShopPlace GetShopItem(int id) const;
    ShopPlace GetVipItem(int level) const;
    std::vector<engine::Ref<ShopCategory>> GetShopCategores() const;
    /// An authoring aid: makes all the buttons anew from the catalogue.
    void GenerateUI();

    bool ShowDebug = false;
    ShopLinks Links;
    Shop::ShopIcons ShopIcons;
    /// The catalogue's root, and the templates that buttons and containers are made from.
    engine::Ref<engine::Object> GameItemsHierarhy;
    engine::Ref<engine::Object> BlankElement;
    engine::Ref<engine::Object> BlankCategory;
    engine::Ref<engine::Object> BlankContainer;
    engine::Ref<engine::Object> BuyGemsPanel;
    engine::Ref<Items::GameItemBonus> ExchangeItem;
    int gems = 0;
    int money = 0;

    engine::Ref<ShopCategory> activeCategory;
    engine::Ref<ShopItem> currentItem;
    engine::Signal<> ShopOpeningEvent;
    engine::Signal<> ShopCloseningEvent;

    /// The stored array of the money table's item IDs; with "Gems" before it, the gems table's.
    static constexpr const char* BIKeysArrayName = "BoughtItemsKeys";

private:
    using Shelves = engine::OrderedMap<engine::Ref<ShopCategory>, std::vector<engine::Ref<ShopItem>>>;

    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsPrefix = "Gems";

    void OnCreate() override { Init(); }
    void Init();
    void FillShopStuffDictionary();
    ShopPlace FindPlace(Items::ItemsTypes itemType, const std::function<bool(Item)>& wanted) const;

    /// Loads the tables when the service has not started.
    static BoughtItems& Table(bool gems);
    static void LoadBI();
    static void SaveBI();

    static void Charge(const Items::GameItem& item);
    /// What every purchase ends with, paid or not: the quest hub hears of it, and the player gets the item.
    void HandOver(Item item);
    void MarkButton(const ShopItem& button, bool chosen) const;
    void ShowBuyPanel(Item item, bool available) const;
    void ShowEquipButtons(Item item, bool available) const;
    void ShowDialog(engine::Ref<ShopDialogPanel> dialog, Item item);

    static inline engine::PerRun<BoughtItems> coinsTable;
    static inline engine::PerRun<BoughtItems> gemsTable;

    bool inited = false;
    /// The preview shows the selected item, and not the hero's own look.
    bool selected = false;
    engine::Ref<ShopDialogPanel> currDialogPanel;
    /// Items to ask for once the open dialog closes, in turn.
    std::deque<Item> waitingDialogs;
    /// By the type of the category's item.
    engine::OrderedMap<Items::ItemsTypes, Shelves> ShopStuff;
};

}  // namespace Game::Shop

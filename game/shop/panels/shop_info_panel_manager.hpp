#pragma once

#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"

namespace Game::Shop {

/// Shows the info panel that suits the selected item, and the notice that the item is out of reach.
class ShopInfoPanelManager final : public engine::Component {
public:
    using Item = engine::Ref<Items::GameItem>;

    static void Describe(engine::Type<ShopInfoPanelManager>& type);
    static engine::Ref<ShopInfoPanelManager> Instance() { return Service<ShopInfoPanelManager>::Found(); }

    void Init();
    /// The shop closes on the panel that shows.
    void Closed() const;
    /// An item that `isAvailable` is never shown as blocked.
    void ShowItemInfo(Item item, bool isAvailable);
    /// Selects the VIP level that the blocked item needs.
    void JumpToVIP() const { ShopManager::Instance()->JumpTo(vipPlace); }
    /// An authoring aid: fits a panel to its parent.
    static void FixPanelRect(engine::Ref<engine::Object> panel);

    engine::Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<engine::Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    engine::Color ReqSatisfiedColor;
    engine::Color ReqNotSatisfiedColor{1, 0, 0, 1};
    engine::Ref<engine::Object> BlockedItemPanel;
    engine::Ref<engine::Picture> VIPImage;
    engine::Ref<engine::Label> LvlText;

private:
    engine::Ref<ShopInfoPanel> GetPanelByType(Item item) const;
    void SwitchTo(engine::Ref<ShopInfoPanel> panel);
    void ShowBlockedItemPanel(const Items::ShopVariables& offer, bool isAvailable);

    engine::Ref<ShopInfoPanel> currInfoPanel;
    ShopPlace vipPlace;
    bool inited = false;
};

}  // namespace Game::Shop

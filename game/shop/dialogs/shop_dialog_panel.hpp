#pragma once

#include "game/shop/items/game_item.hpp"

namespace engine {
class Picture;
class PushButton;
}  // namespace engine

namespace Game::Shop {

class ShopDialogPanel;

/// The button of one slot in a dialog of the shop.
class DialogSlotHelper : public engine::Component {
public:
    static void Describe(engine::Type<DialogSlotHelper>& type);

    virtual void UpdateSlot(bool available, engine::Ref<engine::Sprite> image, bool highlighted);
    void OnClick();

    engine::Ref<ShopDialogPanel> DialogPanel;
    /// It is locked, and a press offers it for sale.
    bool BuyFirst = false;
    int SlotIndex = 0;
    engine::Ref<engine::PushButton> Button;
    engine::Ref<engine::Picture> ButtonIcon;
    engine::Ref<engine::Picture> ItemIcon;
    engine::Color AvailavleColor;
    engine::Color NotAvailavleColor;
    engine::Color HighlightedColor;

private:
    void OnCreate() override;
};

/// A row of slots over the shop's screen. Its kind decides what each shows and does.
class ShopDialogPanel : public engine::Component {
public:
    using Item = engine::Ref<Items::GameItem>;

    static void Describe(engine::Type<ShopDialogPanel>& type);

    /// Without an item it keeps its own.
    void UpdatePanel(Item item = {});
    void Deinit() const;

    virtual void ProceedSlot(DialogSlotHelper& /*slot*/) {}
    virtual void BuySlot(DialogSlotHelper& /*slot*/) {}
    virtual bool CheckAvailable(DialogSlotHelper& /*slot*/, Item /*item*/) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper& /*slot*/, Item /*item*/) { return false; }
    /// Asked after `CheckAvailable`.
    virtual engine::Ref<engine::Sprite> GetImage(DialogSlotHelper& /*slot*/) { return {}; }

    /// The shop opens it for items of these types.
    std::vector<Items::ItemsTypes> DialogPanelTypes;
    std::vector<engine::Ref<DialogSlotHelper>> DialogHelpers;

protected:
    void ShowSlot(DialogSlotHelper& slot, bool available);

    Item currItem;
};

}  // namespace Game::Shop

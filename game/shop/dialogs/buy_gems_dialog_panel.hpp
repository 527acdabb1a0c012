#pragma once

#include "game/shop/dialogs/shop_dialog_panel.hpp"

class IAPQuiloManager;
namespace engine {
class Label;
}

namespace Game::Shop {

/// Stands for a pack of gems.
class DialogBuyGemsSlotHelper final : public DialogSlotHelper {
public:
    static void Describe(engine::Type<DialogBuyGemsSlotHelper>& type);

    void ShowTerms(int gems, const std::string& price) const;

    /// Both are optional.
    engine::Ref<engine::Label> ValueText;
    engine::Ref<engine::Label> PriceText;
    /// The pack that costs a video.
    bool ForFree = false;
};

/// Offers the packs of gems.
class BuyGemsDialogPanel final : public ShopDialogPanel {
public:
    static void Describe(engine::Type<BuyGemsDialogPanel>& type);

    void ProceedSlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Item item) override;
    /// Also writes the slot's texts.
    engine::Ref<engine::Sprite> GetImage(DialogSlotHelper& slot) override;

    engine::Ref<IAPQuiloManager> InappsManager;
};

}  // namespace Game::Shop

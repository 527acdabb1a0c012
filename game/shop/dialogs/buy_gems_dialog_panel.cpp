/*
 * Fills the slots of the gem dialog and acts on a press. A free slot takes its amount from the
 * `FreeGems` advert and offers that advert; any other slot stands for the gem pack at its index,
 * priced from the catalogue. A slot of another type is unavailable, gets no picture and ignores
 * the press.
 */
#include "game/shop/dialogs/buy_gems_dialog_panel.hpp"

#include "engine/ui/ui.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/offers/helpful_ads.hpp"
#include "game/platform/purchases/purchases.hpp"

using namespace engine;
using namespace Game::GlobalComponent::HelpfulAds;

namespace Game::Shop {

DESCRIBE(DialogBuyGemsSlotHelper) { FIELDS(ValueText, PriceText, ForFree); }

void DialogBuyGemsSlotHelper::ShowTerms(int gems, const std::string& price) const {
    if (PriceText) PriceText->SetText(price);
    if (ValueText) ValueText->SetText(fmt::format("X{}", gems));
}

DESCRIBE(BuyGemsDialogPanel) { FIELDS(InappsManager); }

bool BuyGemsDialogPanel::CheckAvailable(DialogSlotHelper& slot, Item /*item*/) {
    const auto* helper = dynamic_cast<DialogBuyGemsSlotHelper*>(&slot);
    // A paid slot needs no further check; a free one needs both a ready advert and `getReward`.
    return helper &&
           (!helper->ForFree || (HelpfullAdsManager::Instance()->IsReady() && Constant::Instance()->getReward()));
}

// Asking for the picture also writes the slot's amount and price.
Ref<Sprite> BuyGemsDialogPanel::GetImage(DialogSlotHelper& slot) {
    const auto* helper = dynamic_cast<DialogBuyGemsSlotHelper*>(&slot);
    if (!helper) return {};
    if (helper->ForFree) {
        helper->ShowTerms(
            HelpfullAdsManager::Instance()->GetAdsByType(HelpfullAdsType::FreeGems).As<MoneyAds>()->AddedMoney,
            "FREE!");
        return InappsManager->FreeGemsIcon;
    }
    // Slot 2 shows the third pack; `at` throws if there are fewer packs than slots.
    const IAPQuiloManager::GemPack& pack = InappsManager->GemPacks.at(slot.SlotIndex);
    helper->ShowTerms(pack.GemValue, IAPController::Items().at(pack.Item).FormattedPrice);
    return pack.Icon;
}

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    const auto* helper = dynamic_cast<DialogBuyGemsSlotHelper*>(&slot);
    if (!helper) return;
    if (!helper->ForFree) return IAPController::Buy(InappsManager->GemPacks.at(slot.SlotIndex).Item);
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeGems);
    ShowSlot(slot, false);
}

}  // namespace Game::Shop

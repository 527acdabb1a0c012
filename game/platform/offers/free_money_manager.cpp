/*
 * Keeps a button in step with `HelpfullAdsManager`, asking it about once a second whether an offer
 * can be made, and turns a click into an offer of gems or money. The improved kind changes only
 * how readiness is shown, through the virtual `ShowReadiness`.
 */
#include "game/platform/offers/free_money_manager.hpp"

#include "engine/ui/controls.hpp"
#include "game/platform/offers/helpfull_ads_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::HelpfulAds {

DESCRIBE(FreeMoneyManager) {
    FIELDS(ByGems, MoneyButton);
    METHODS(ButtonClick);
}

DESCRIBE(FreeMoneyManagerImproved) { FIELDS(HideOnDeactivate); }

void FreeMoneyManager::OnStep() {
    // Without a button there is no polling, so the polled `ShowReadiness` never meets an empty
    // `MoneyButton`.
    if (MoneyButton) slowUpdateProc.ProceedOnFixedUpdate();
}

void FreeMoneyManager::SlowUpdate() {
    const auto offers = HelpfullAdsManager::Instance();
    // A scene without a manager counts as not ready.
    ShowReadiness(offers && offers->IsReady());
}

void FreeMoneyManager::ButtonClick() {
    const auto offers = HelpfullAdsManager::Instance();
    if (offers) offers->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManagerImproved::OnCreate() {
    if (MoneyButton) button = MoneyButton->FindInChildren<PushButton>();
}

void FreeMoneyManagerImproved::ButtonClick() {
    FreeMoneyManager::ButtonClick();
    // Does not wait for the next poll, which sets the button anew from `IsReady`.
    ShowReadiness(false);
}

void FreeMoneyManagerImproved::ShowReadiness(bool ready) {
    if (HideOnDeactivate) {
        FreeMoneyManager::ShowReadiness(ready);
    } else {
        button->SetUsable(ready);
    }
}

}  // namespace Game::GlobalComponent::HelpfulAds

/*
 * Runs an offer from question to reward: `OfferAssistance` opens a yes-no dialog,
 * `SelectionChoosed` takes the answer and plays the video, and `CallbackResolver` gives the help
 * and tells the asker. There is one pending offer at a time, kept in `lastHelpfulAds` and
 * `lastCallback`, and a new offer overwrites both.
 */
#include "game/platform/offers/helpfull_ads_manager.hpp"

#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/services/main_thread_executer.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/offers/helpful_ads.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"

using namespace engine;

namespace Game::GlobalComponent::HelpfulAds {

DESCRIBE(HelpfullAdsManager) {
    FIELDS(HelpTimerLength);
    GETTERS(IsReady);
    METHODS(DecraseLastofferTime);
    // The registered form takes only the type, so a caller that goes through it gets no answer.
    type.Method(
        "OfferAssistance", +[](HelpfullAdsManager& self, HelpfullAdsType help) { self.OfferAssistance(help); });
}

Ref<HelpfullAdsManager> HelpfullAdsManager::Instance() {
    const auto manager = Service<HelpfullAdsManager>::Registered();
    if (!manager) Log::Info("HelpfullAdsManager is not initialized");
    return manager;
}

void HelpfullAdsManager::OnCreate() {
    Service<HelpfullAdsManager>::Register(this);
    helps = FindAllInChildren<HelpfulAds>();
    lastHelpTime = Time::Now();
    // Moves the last offer back by a whole cool-down so that the first needs no wait: created at
    // 10 with a timer of 60, it counts from -50, and 10 - (-50) reaches 60.
    DecraseLastofferTime();
}

bool HelpfullAdsManager::IsReady() const {
    return Time::Now() - lastHelpTime >= HelpTimerLength && Constant::Instance()->getReward();
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    // If two helps share a type, the first in the list wins.
    const auto found =
        std::find_if(helps.begin(), helps.end(), [type](const auto& help) { return help->HelpType() == type; });
    return found == helps.end() ? nullptr : *found;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType type, Answer callback) {
    // An offer that cannot be made is answered with false at once. This comes before the type is
    // looked up, so a type without a help throws only when an offer is ready.
    if (!IsReady()) {
        if (callback) callback(false);
        return;
    }
    const auto help = GetAdsByType(type);
    if (!help) throw Error("HelpfullAds for {} type not found!", EnumName(type));
    lastHelpfulAds = help;
    lastCallback = std::move(callback);
    const std::string& text = StoredLanguage() == LocalizationManager::chinese ? help->Message_Zh : help->Message;
    UI::UniversalYesNoPanel::Instance()->DisplayOffer(
        std::nullopt, text, [this] { SelectionChoosed(true); }, [this] { SelectionChoosed(false); });
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    // The cool-down starts anew on a no as well as on a yes.
    lastHelpTime = Time::Now();
    if (!accepted) {
        CallbackResolver(AdsResult::Skipped);
    } else if (!Constant::Instance()->getReward()) {
        Callback(AdsResult::Finished);
    } else {
        Constant::Instance()->PlayVideoThen(
            "免费激励", [this] { Callback(AdsResult::Finished); }, this);
    }
}

void HelpfullAdsManager::Callback(AdsResult result) {
    // The work may run after this manager is gone, so it holds a `Ref` and tests it instead of
    // relying on `this`.
    MainThreadExecuter::Instance()->Run([self = Ref<HelpfullAdsManager>(this), result] {
        if (self) self->CallbackResolver(result);
    });
}

void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    const bool granted = result == AdsResult::Finished;
    // The callback may make the next offer, which replaces it.
    const Answer callback = lastCallback;
    // The help comes before the answer, so the callback already sees its effect. Only `Finished`
    // grants; `Failed` and `Skipped` both answer false.
    if (granted) lastHelpfulAds->HelpAccepted();
    if (callback) callback(granted);
}

}  // namespace Game::GlobalComponent::HelpfulAds

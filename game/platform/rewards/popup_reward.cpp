/*
 * Shows one reward popup at a time and pauses the game behind it. ShowPopup stores an action for
 * the reward and one for closing; GetReward, after a video, and ClosePopup both end in Finish,
 * which hides the popup, runs the action and lifts the pause. The gift goes its own way: OnFrame
 * opens it by timer, and its reward follows from the index of the pressed button instead of the
 * stored action.
 */
#include "game/platform/rewards/popup_reward.hpp"

#include <utility>

#include "engine/ui/ui.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/weapons/ammo/ammo_types.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace {

constexpr float kSecondsBetweenGifts = 300;
constexpr int kGiftMoney = 1000;
constexpr int kGiftGems = 20;

enum GiftOption { kMoneyOption, kGemsOption, kWeaponOption };

/// What the ammunition popup shows for one type.
struct AmmoOffer {
    AmmoTypes type;
    const char* amount;
    int picture;
};

// The last number is an index into `ammoImgs`, which therefore needs at least five pictures in
// this order.
constexpr std::array<AmmoOffer, 5> kAmmoOffers{{{AmmoTypes::Battery, "x200", 0},
                                                {AmmoTypes::Rocket, "x10", 1},
                                                {AmmoTypes::mm762, "x200", 2},
                                                {AmmoTypes::HVBattery, "x25", 3},
                                                {AmmoTypes::BFGShoot, "x1", 4}}};

}  // namespace

DESCRIBE(PopupView) { FIELDS(ammo_Popup, gift_Popup, stamina_Popup, revive_Popup); }

DESCRIBE(PopupReward) {
    FIELDS(ammoImgs, ammoIcon, ammoText, weaponItems, weaponImgs, weaponIcon, popups, rewards, timer);
    STATE(currentType, isGift, currentItem);
    METHODS(ClosePopup, SetGiftPopup, SetAmmoType);
    type.Method(
        "GetReward", +[](PopupReward& self) { self.GetReward(); });
    type.Method(
        "GetGift", +[](PopupReward& self, int index) { self.GetReward(index); });
}

void PopupReward::OnCreate() {
    Service<PopupReward>::Register(this);
    // When `getReward` is false the timer stands still from the start, and SetGiftPopup refuses as
    // well.
    isGift = !Constant::Instance()->getReward();
}

void PopupReward::OnFrame() {
    if (isGift) return;
    if (timer > 0) {
        // Unscaled time keeps the countdown running during a pause; only the opening below waits
        // for play to resume and the guide to end.
        timer -= Time::UnscaledDelta();
    } else if (!GameplayUtils::OnPause() && !*GuideManager::guiding) {
        // The timer stays at or below zero until the gift is answered. The pause that the popup
        // brings is what keeps the next frames from opening it again.
        SetGiftPopup();
    }
}

void PopupReward::SetGiftPopup() {
    if (!Constant::Instance()->getReward()) return;
    OfferGiftWeapon();
    // The reward action is empty because the gift buttons call GetReward with an index. Closing
    // without a choice still starts the next wait.
    ShowPopup(PopupType::GIFT, {}, [this] { RestartGiftTimer(); });
}

void PopupReward::OfferGiftWeapon() {
    const auto onSale = std::ranges::find_if(
        weaponItems, [](auto item) { return Game::Shop::ShopManager::Instance()->ItemAvailableForBuy(item); });
    // The first weapon still on sale is offered. `weaponImgs` runs parallel to `weaponItems`, so
    // the weapon at index 2 takes the picture at index 2. With none on sale the weapon option is
    // hidden.
    currentItem = onSale == weaponItems.end() ? nullptr : *onSale;
    if (currentItem) weaponIcon->SetArt(weaponImgs.at(IndexOf(weaponItems, currentItem)));
    weaponIcon->Host().Parent()->SetActive(bool(currentItem));
}

void PopupReward::GiveGift(int index) {
    if (index == kMoneyOption) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + kGiftMoney);
    if (index == kGemsOption) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + kGiftGems);
    if (index == kWeaponOption) Game::Shop::ShopManager::Instance()->Give(currentItem, true);
    RestartGiftTimer();
}

void PopupReward::RestartGiftTimer() {
    isGift = false;
    timer = kSecondsBetweenGifts;
}

void PopupReward::SetAmmoType(AmmoTypes type) const {
    const auto* offer =
        std::find_if(kAmmoOffers.begin(), kAmmoOffers.end(), [type](const AmmoOffer& o) { return o.type == type; });
    // An unknown type leaves the old text and picture in place.
    if (offer == kAmmoOffers.end()) return Log::Info("未找到子弹类型");
    ammoText->SetText(offer->amount);
    ammoIcon->SetArt(ammoImgs.at(offer->picture));
}

Ref<Object> PopupReward::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::GIFT: return popups.gift_Popup;
        case PopupType::AMMO: return popups.ammo_Popup;
        case PopupType::STAMINA: return popups.stamina_Popup;
        case PopupType::REVIVE: return popups.revive_Popup;
    }
    // ShowPopup uses the result without a test, so a new popup type needs a case here, and its
    // object belongs in the list in HideAll too.
    return nullptr;
}

void PopupReward::ShowPopup(PopupType type, Action get, Action close) {
    // This clears both actions, so it has to come before the new ones are stored.
    HideAll();
    getFun = std::move(get);
    closeFun = std::move(close);
    currentType = type;
    rewards->SetActive(true);
    PopupOf(type)->SetActive(true);
    // `pausedGame` is left as it is here: if this popup replaces one that paused the game, the
    // flag stays true and Finish still resumes play.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    pausedGame = true;
}

void PopupReward::HideAll() {
    getFun = closeFun = nullptr;
    rewards->SetActive(false);
    for (const auto& popup : {popups.gift_Popup, popups.ammo_Popup, popups.stamina_Popup, popups.revive_Popup})
        popup->SetActive(false);
}

void PopupReward::GetReward() {
    Constant::Instance()->PlayVideoThen(
        "弹窗激励", [this] { Finish(getFun); }, this);
}

void PopupReward::GetReward(int index) {
    Constant::Instance()->PlayVideoThen(
        "弹窗激励", [this, index] { Finish([this, index] { GiveGift(index); }); }, this);
}

void PopupReward::ClosePopup() { Finish(closeFun); }

/// Hides first, so that a popup which the action opens stays open. Only a pause that a popup began ends here: one over
/// the shop or the pause menu leaves the game standing still behind them.
void PopupReward::Finish(Action action) {
    // `action` is a copy, so clearing `getFun` and `closeFun` here does not lose it.
    HideAll();
    if (action) action();
    // If the action opened another popup, the test stops before the flag is cleared, and that
    // popup takes over the pause.
    if (rewards->Active() || !std::exchange(pausedGame, false)) return;
    if (GameplayUtils::OnPause()) GameplayUtils::ResumeGame();
}

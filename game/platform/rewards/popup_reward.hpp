#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace Game::Items {
class GameItem;
}

enum class AmmoTypes;

enum class PopupType { GIFT, AMMO, STAMINA, REVIVE };

/// The object of each popup.
struct PopupView {
    static void Describe(engine::Type<PopupView>& type);

    engine::Ref<engine::Object> ammo_Popup, gift_Popup, stamina_Popup, revive_Popup;
};

/// The popups that pause the game to offer something for a rewarded video, and the timer of the gift among them.
class PopupReward final : public engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<PopupReward>& type);
    static engine::Ref<PopupReward> Instance() { return Service<PopupReward>::Registered(); }

    /// Replaces a popup that is open, whose actions then never run.
    void ShowPopup(PopupType type, Action get, Action close = {});
    /// Chooses the picture and the amount on the ammunition popup.
    void SetAmmoType(AmmoTypes type) const;
    void SetGiftPopup();
    void HideAll();

    /// The buttons.
    void GetReward();
    /// The gift: 0 is money, 1 gems, 2 the weapon.
    void GetReward(int index);
    void ClosePopup();

    std::vector<engine::Ref<engine::Sprite>> ammoImgs;
    engine::Ref<engine::Picture> ammoIcon;
    engine::Ref<engine::Label> ammoText;
    /// The weapons that a gift may hold, and their pictures.
    std::vector<engine::Ref<Game::Items::GameItem>> weaponItems;
    std::vector<engine::Ref<engine::Sprite>> weaponImgs;
    /// Its parent is the gift's weapon option.
    engine::Ref<engine::Picture> weaponIcon;
    PopupView popups;
    /// The root of all popups.
    engine::Ref<engine::Object> rewards;
    /// Real seconds until the next gift.
    float timer = 6000;

    PopupType currentType = PopupType::GIFT;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Object> PopupOf(PopupType type) const;
    void OfferGiftWeapon();
    void GiveGift(int index);
    void RestartGiftTimer();
    void Finish(Action action);

    /// The gift timer stands still.
    bool isGift = false;
    /// The game ran when the open popup came, and runs again once it is answered.
    bool pausedGame = false;
    engine::Ref<Game::Items::GameItem> currentItem;
    Action getFun;
    Action closeFun;
};

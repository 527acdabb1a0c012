#pragma once

#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"

namespace engine {
class Slider;
}
namespace Game::Weapons {
class Weapon;
}

namespace Game::Shop {

/// Also shows how hard and how fast a weapon hits, and leads to its ammunition.
class ShopInfoPanelWeapons final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelWeapons>& type);

    void ShowInfo(Item item) override;
    void JumpToAmmoBuying() const { ShopManager::Instance()->JumpTo(ammoPlace); }

    engine::Ref<engine::Slider> DamageSlider;
    engine::Ref<engine::Slider> AttackSpeedSlider;
    engine::Ref<engine::Label> DefenceIgnorenceText;
    engine::Ref<engine::Label> DamageTypeText;
    engine::Ref<engine::Object> AmmoTypeContainer;
    engine::Ref<engine::Label> AmmoTypeText;
    engine::Ref<engine::Picture> AmmoTypeImage;

private:
    void ShowAmmunition(const Weapons::Weapon& weapon);

    ShopPlace ammoPlace;
};

/// Also shows the kind of ammunition and the rounds in reserve.
class ShopInfoPanelAmmo final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelAmmo>& type);

    void ShowInfo(Item item) override;

    engine::Ref<engine::Label> AmmoTypeText;
    engine::Ref<engine::Label> CurrAmmoAmountText;
};

/// Also shows the kits that the player has.
class ShopInfoPanelMedicine final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelMedicine>& type);

    void ShowInfo(Item item) override;

    engine::Ref<engine::Label> CurrAmountText;
};

/// Also shows what is left of a power-up's use and of its cooldown.
class ShopInfoPanelPowerUp final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelPowerUp>& type);

    void ShowInfo(Item item) override;

    engine::Ref<engine::Slider> RemainingTimeSlider;
    engine::Ref<engine::Slider> RemainingCooldownSlider;
};

/// Also leads to the dialog of the slots, once the item is owned.
class ShopInfoPanelSlots final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelSlots>& type);

    void ShowInfo(Item item) override;

    engine::Ref<engine::Object> SlotsButton;
};

}  // namespace Game::Shop

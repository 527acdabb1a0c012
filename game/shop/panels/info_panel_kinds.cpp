/*
 * Fills the parts of the info panels that depend on the kind of item. Each ShowInfo lets the base
 * panel show the item first and then adds its own figures, mostly after checking the item's kind;
 * an unexpected kind leaves just the base part updated. Texts come in Chinese or English, and
 * sliders show a value against a maximum. The weapon panel also remembers where its ammunition is
 * sold, for the jump there.
 */
#include "game/shop/panels/info_panel_kinds.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/shop/items/expected_kind.hpp"
#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;
using namespace Game::Items;

namespace Game::Shop {
namespace {

// Where this is the test, every language other than Chinese gets the English text.
bool InChinese() { return LocalizationManager::GetInstance().Language() == LocalizationManager::chinese; }

// The views point to string literals, so they stay valid after the return. A type without a case
// gives an empty name, and the line then ends after its label.
std::string_view ChineseName(DamageType type) {
    switch (type) {
        case DamageType::Instant: return "瞬间";
        case DamageType::MeleeHit: return "近战攻击";
        case DamageType::Bullet: return "子弹";
        case DamageType::Explosion: return "爆炸";
        case DamageType::Water: return "水攻";
        case DamageType::Collision: return "碰撞";
        case DamageType::Energy: return "能量";
        default: return "";
    }
}

/// The ammunition's own panel has shorter names for two kinds.
std::string ChineseAmmoLine(AmmoTypes type, bool brief) {
    // A type without a case returns this label alone.
    std::string line = "弹药类型: ";
    switch (type) {
        case AmmoTypes::mm9: return line + "9毫米";
        case AmmoTypes::mm762: return line + "762毫米";
        case AmmoTypes::Battery: return line + "电池";
        case AmmoTypes::BFGShoot: return line + (brief ? "高爆" : "大凶猛枪弹");
        case AmmoTypes::HVBattery: return line + (brief ? "高电压" : "高压电池");
        case AmmoTypes::Rocket: return line + "火箭";
        default: return line;
    }
}

std::string AmountLine(const GameItem& item, bool chinese) {
    return (chinese ? "当前数量: " : "Current amount: ") + std::to_string(ShopManager::OwnedAmount(item));
}

// Takes any number type, so that whole and fractional figures share one helper. A value of 50 out
// of 200 fills a quarter of the slider.
template <class Number>
void ShowShare(Slider& slider, Number value, Number most) {
    // The range goes first, so that the value is set on this item's scale and not on that of the
    // item shown before.
    slider.SetRange(0, static_cast<float>(most));
    slider.SetValue(static_cast<float>(value));
}

}  // namespace

DESCRIBE(ShopInfoPanelWeapons) {
    FIELDS(DamageSlider, AttackSpeedSlider, DefenceIgnorenceText, DamageTypeText, AmmoTypeContainer, AmmoTypeText,
           AmmoTypeImage);
    METHODS(JumpToAmmoBuying);
}

void ShopInfoPanelWeapons::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    const auto offered = Expect<GameItemWeapon>(item, "Пытался показать инфо оружия для неизвестного типа предмета.");
    if (!offered) return;
    const Weapons::Weapon& weapon = *offered->Weapon;
    // The catalogue's limits come from GameItemWeapon::Init, which must have run for the weapon
    // items before the two sliders mean anything.
    ShowShare(*DamageSlider, weapon.Damage, *GameItemWeapon::maxDamage);
    // Reciprocals turn a short delay into a full bar. With a least delay of 0.1, the scale ends at
    // 10, and a delay of 0.5 gives 2, a fifth of it.
    ShowShare(*AttackSpeedSlider, 1 / weapon.AttackDelay, 1 / *GameItemWeapon::minAttackDelay);
    // The weapon keeps a fraction: 0.25 is shown as 25%.
    DefenceIgnorenceText->SetText((InChinese() ? "防御忽略: " : "Defence Ignorence: ") +
                                  ToText(weapon.DefenceIgnorence * 100) + "%");
    DamageTypeText->SetText(InChinese() ? fmt::format("攻击类型: {}", ChineseName(weapon.WeaponDamageType))
                                        : fmt::format("DamageType: {}", EnumName(weapon.WeaponDamageType)));
    ShowAmmunition(weapon);
}

void ShopInfoPanelWeapons::ShowAmmunition(const Weapons::Weapon& weapon) {
    // Set both ways because the panel is used again: a weapon without ammunition hides the
    // container, and the next one with ammunition brings it back.
    AmmoTypeContainer->SetActive(weapon.AmmoType != AmmoTypes::None);
    if (weapon.AmmoType == AmmoTypes::None) return;
    AmmoTypeText->SetText(InChinese() ? ChineseAmmoLine(weapon.AmmoType, false) : AmmoName(weapon.AmmoType));
    // Kept in a member because JumpToAmmoBuying needs the place later, when the player asks for
    // it.
    ammoPlace = ShopManager::Instance()->GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer,
                                                                         {static_cast<int>(weapon.AmmoType)});
    // The icon is read through the place's button, so the place has to be found first.
    if (ammoPlace) AmmoTypeImage->SetArt(ammoPlace.button->GameItem->ShopVariables.ItemIcon);
}

DESCRIBE(ShopInfoPanelAmmo) { FIELDS(AmmoTypeText, CurrAmmoAmountText); }

void ShopInfoPanelAmmo::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    const auto ammo = Expect<GameItemAmmo>(item, "Пытался показать инфо о патронах для неизвестного типа предмета.");
    if (!ammo) return;
    AmmoTypeText->SetText(InChinese() ? ChineseAmmoLine(ammo->AmmoType, true)
                                      : fmt::format("AmmoType: {}", AmmoName(ammo->AmmoType)));
    CurrAmmoAmountText->SetText(AmountLine(*item, InChinese()));
}

DESCRIBE(ShopInfoPanelMedicine) { FIELDS(CurrAmountText); }

void ShopInfoPanelMedicine::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    // Kits are items of the ammunition class too, so this check also lets ordinary ammunition
    // through.
    if (!Expect<GameItemAmmo>(item, "Пытался показать инфо о аптечках для неизвестного типа предмета.")) return;
    // Both texts are built before one is picked. If ByLanguage yields none, the label keeps its
    // text.
    if (const auto line = ByLanguage(AmountLine(*item, true), AmountLine(*item, false))) CurrAmountText->SetText(*line);
}

DESCRIBE(ShopInfoPanelPowerUp) { FIELDS(RemainingTimeSlider, RemainingCooldownSlider); }

void ShopInfoPanelPowerUp::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    const auto powerUp =
        Expect<GameItemPowerUp>(item, "Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
    if (!powerUp) return;
    // The scale covers all the owned pieces: with a Duration of 30 and three owned it ends at 90,
    // and 45 remaining fills half.
    ShowShare(*RemainingTimeSlider, powerUp->RemainingDuration, powerUp->Duration * ShopManager::OwnedAmount(*item));
    // The cooldown is measured against a single one, however many are owned.
    ShowShare(*RemainingCooldownSlider, powerUp->RemainingCooldawn, powerUp->Cooldawn);
}

DESCRIBE(ShopInfoPanelSlots) { FIELDS(SlotsButton); }

void ShopInfoPanelSlots::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    // Asked anew at each showing, so the button appears once the item has been bought and the
    // panel is shown again.
    SlotsButton->SetActive(ShopManager::BoughtAlredy(item));
}

}  // namespace Game::Shop

/*
 * Fills in the shop dialog's hooks for weapons, abilities and skins. Choosing a slot passes the
 * panel's current item and the slot's index to StuffManager and then closes the dialog. A locked
 * weapon slot leads to a purchase offer instead, and the dialog is refreshed once the purchase is
 * made. The skin dialog only displays, as it reports its slots as unavailable.
 */
#include "game/shop/dialogs/slot_dialogs.hpp"

#include "engine/ui/sprite.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using namespace Game::Items;
using Game::Character::PlayerManager;

namespace Game::Shop {
namespace {

// With no item there is no picture, and UpdateSlot then hides the icon's object.
Ref<Sprite> IconOf(Ref<GameItem> item) { return item ? item->ShopVariables.ItemIcon : nullptr; }

}  // namespace

REGISTER_TYPE(DialogWeaponSlotHelper);

const Weapons::WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    return PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots.at(SlotIndex);
}

REGISTER_TYPE(WeaponDialogPanel);

// Besides answering, it marks whether the slot is locked, which GetImage and OnClick read
// afterwards. A locked slot of a fitting type still counts as available, because its button must
// stay usable to reach the offer.
bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& slot, Item item) {
    const auto* helper = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    const auto weapon = item.As<GameItemWeapon>();
    if (!helper || !weapon) return false;
    slot.BuyFirst = !helper->RelatedSlot().Available();
    const Weapons::WeaponSlotTypes takes = helper->RelatedSlot().WeaponSlotType;
    return takes == Weapons::WeaponSlotTypes::Universal ||
           takes == Weapons::WeaponController::GetTargetSlot(weapon->Weapon);
}

Ref<Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper& slot) {
    if (slot.BuyFirst) return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    const auto weapon = PlayerManager::Instance()->WeaponController->WeaponSet.WeaponInSlot(slot.SlotIndex);
    return weapon ? weapon->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    // Without equipOnly, picking the slot that already holds this weapon takes it off.
    StuffManager::EquipWeapon(currItem.As<GameItemWeapon>(), slot.SlotIndex);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& slot) {
    if (const auto* helper = dynamic_cast<DialogWeaponSlotHelper*>(&slot))
        BuyWeaponSlot(helper->RelatedSlot().BuyToUnlock);
}

void WeaponDialogPanel::BuyWeaponSlot(Item weaponSlot, std::function<void()> additionalAction) {
    const auto shop = ShopManager::Instance();
    // The offer appears even when the purchase is impossible; this flag is passed along with it.
    const bool disabled = !shop->ItemAvailableForBuy(weaponSlot) || !ShopManager::EnoughMoneyToBuyItem(weaponSlot);
    const int price = ShopManager::ShownPrice(*weaponSlot);
    const std::string name = ShopInfoPanel::NameOf(weaponSlot->ShopVariables);
    // The Chinese text numbers its arguments because it puts the price first: for a name X and a
    // price of 50 it reads 50 before X, while the English reads X for 50 gems. The pattern is
    // picked at run time, hence fmt::runtime.
    const std::string message = fmt::format(
        fmt::runtime(Spoken("确定要花{1}宝石购买{0}吗？", "Do you realy want to buy {} for {} gems?")), name, price);
    // Everything is captured by value, so the action stays valid if the answer comes after this
    // method has returned.
    const auto buy = [shop, weaponSlot, then = std::move(additionalAction)] {
        shop->Buy(weaponSlot);
        shop->UpdateDialogPanel();
        // Calling an empty std::function would throw, and the action is optional.
        if (then) then();
    };
    UI::UniversalYesNoPanel::Instance()->DisplayOffer(Spoken("购买插槽？", "Buy slot?"), message, buy, {}, disabled);
}

DESCRIBE(DialogSuperpowerSlotHelper) { FIELDS(AbilityTypePanel); }

REGISTER_TYPE(SuperPowerDialogPanel);

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& slot, Item item) {
    const auto* helper = dynamic_cast<DialogSuperpowerSlotHelper*>(&slot);
    const auto ability = item.As<GameItemAbility>();
    return helper && ability && ability->GetAbilityType() == helper->AbilityTypePanel;
}

Ref<Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper& slot) {
    const auto* held = Character::PlayerAbilityManager::allAbility->Find(slot.SlotIndex);
    return held ? IconOf(*held) : nullptr;
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    // EquipAbility first removes an ability that is already on, so picking another slot moves it.
    StuffManager::Instance()->EquipAbility(currItem.As<GameItemAbility>(), slot.SlotIndex);
    ShopManager::Instance()->UpdateInfo();
    Deinit();
}

DESCRIBE(DialogSkinSlotHelper) { FIELDS(SlotType); }

REGISTER_TYPE(SkinDialogPanel);

Ref<Sprite> SkinDialogPanel::GetImage(DialogSlotHelper& slot) {
    const auto* helper = dynamic_cast<DialogSkinSlotHelper*>(&slot);
    return helper ? IconOf(StuffManager::ItemInSkinSlot(helper->SlotType)) : nullptr;
}

}  // namespace Game::Shop

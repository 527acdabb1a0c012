/*
 * Shows one weapon slot of the player's holder as a button and acts on a click. The state is read
 * from the slot on each call and not kept here, so UpdateImage must run again after the slot
 * changes.
 */
#include "game/weapons/holder/ui_weapon_helper.hpp"

#include "engine/ui/controls.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/shop/dialogs/slot_dialogs.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(UIWeaponHelper) {
    FIELDS(RelatedSlotIndex, Button, ButtonIcon, WeaponIcon, EmptySlotIcon, WaterMark);
    METHODS(OnClick, UpdateImage);
}

void UIWeaponHelper::OnCreate() {
    // References that are already set are kept.
    if (!Button) Button = Find<PushButton>();
    if (!ButtonIcon) ButtonIcon = Find<Picture>();
}

const WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    return Character::PlayerManager::Instance()->WeaponController->WeaponSet.Slots.at(RelatedSlotIndex);
}

void UIWeaponHelper::UpdateImage() {
    const Ref<Weapon> weapon = RelatedSlot().WeaponPrefab;
    // A locked slot stays clickable so that it can be bought; an open but empty one does not.
    Button->SetUsable(weapon || SlotIsLocked());
    const Ref<Sprite> vacant =
        SlotIsLocked() ? Shop::ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    WeaponIcon->SetArt(weapon ? weapon->image : vacant);
    WaterMark->SetActive(!weapon);
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        // The picture is refreshed from the callback, since the slot is still locked when this
        // call is made.
        Shop::WeaponDialogPanel::BuyWeaponSlot(RelatedSlot().BuyToUnlock,
                                               [slot = Ref<UIWeaponHelper>(this)] { slot->UpdateImage(); });
        return;
    }
    // While the whole set is locked ChooseSlot changes nothing, yet the panel closes.
    Character::PlayerManager::Instance()->WeaponController->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace Game::Weapons

#include "game/weapons/holder/ui_weapon_helper.hpp"

#include "engine/ui/controls.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(UIWeaponHelper) {
    FIELDS(RelatedSlotIndex, Button, ButtonIcon, WeaponIcon, EmptySlotIcon, WaterMark);
    METHODS(OnClick, UpdateImage);
}

void UIWeaponHelper::OnCreate() {
    if (!Button) Button = Find<PushButton>();
    if (!ButtonIcon) ButtonIcon = Find<Picture>();
}

const WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    return Character::PlayerManager::Instance()->WeaponController->WeaponSet.Slots.at(RelatedSlotIndex);
}

void UIWeaponHelper::UpdateImage() {
    const Ref<Weapon> weapon = RelatedSlot().WeaponPrefab;
    Button->SetUsable(weapon || SlotIsLocked());
    // TODO(shop): an empty slot that is locked shows ShopManager's ShopIcons.LockedSlotSprite
    WeaponIcon->SetArt(weapon ? weapon->image : EmptySlotIcon);
    WaterMark->SetActive(!weapon);
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        // TODO(shop): the slot dialog's "Buy slot?" offer for RelatedSlot().BuyToUnlock, and UpdateImage() once bought
        return;
    }
    Character::PlayerManager::Instance()->WeaponController->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace Game::Weapons

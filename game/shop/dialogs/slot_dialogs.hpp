#pragma once

#include "game/character/powers/player_ability_manager.hpp"
#include "game/shop/dialogs/shop_dialog_panel.hpp"
#include "game/shop/items/skin_slot.hpp"

namespace Game::Weapons {
struct WeaponSlot;
}

namespace Game::Shop {

/// Stands for a slot of the hero's weapon set.
class DialogWeaponSlotHelper final : public DialogSlotHelper {
public:
    const Weapons::WeaponSlot& RelatedSlot() const;
};

/// Asks which slot a weapon goes into, and sells the locked ones.
class WeaponDialogPanel final : public ShopDialogPanel {
public:
    /// Offers the item that unlocks a slot. The action, which may be empty, follows the purchase.
    static void BuyWeaponSlot(Item weaponSlot, std::function<void()> additionalAction = {});

    void ProceedSlot(DialogSlotHelper& slot) override;
    void BuySlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Item item) override;
    engine::Ref<engine::Sprite> GetImage(DialogSlotHelper& slot) override;
};

/// Stands for an ability slot.
class DialogSuperpowerSlotHelper final : public DialogSlotHelper {
public:
    static void Describe(engine::Type<DialogSuperpowerSlotHelper>& type);

    /// The kind of ability that it takes.
    Character::AbilityType AbilityTypePanel = Character::AbilityType::Passive;
};

/// Asks which slot an ability goes into.
class SuperPowerDialogPanel final : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Item item) override;
    engine::Ref<engine::Sprite> GetImage(DialogSlotHelper& slot) override;
};

/// Stands for a place on the body.
class DialogSkinSlotHelper final : public DialogSlotHelper {
public:
    static void Describe(engine::Type<DialogSkinSlotHelper>& type);

    Items::SkinSlot SlotType = Items::SkinSlot::Head;
};

/// Shows what the hero wears where.
class SkinDialogPanel final : public ShopDialogPanel {
public:
    bool CheckAvailable(DialogSlotHelper& /*slot*/, Item /*item*/) override { return false; }
    engine::Ref<engine::Sprite> GetImage(DialogSlotHelper& slot) override;
};

}  // namespace Game::Shop

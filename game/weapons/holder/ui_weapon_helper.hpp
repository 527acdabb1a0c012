#pragma once

#include "game/weapons/holder/weapon_set.hpp"

namespace engine {
class Picture;
class PushButton;
}  // namespace engine

namespace Game::Weapons {

/// The button of one slot in the panel for choosing a weapon.
class UIWeaponHelper final : public engine::Component {
public:
    static void Describe(engine::Type<UIWeaponHelper>& type);

    /// Takes the slot's weapon in hand, or offers a locked slot for sale.
    void OnClick();
    void UpdateImage();
    const WeaponSlot& RelatedSlot() const;
    bool SlotIsLocked() const { return !RelatedSlot().Available(); }

    int RelatedSlotIndex = 0;
    engine::Ref<engine::PushButton> Button;
    engine::Ref<engine::Picture> ButtonIcon;
    engine::Ref<engine::Picture> WeaponIcon;
    engine::Ref<engine::Sprite> EmptySlotIcon;
    /// Shown while the slot has no weapon.
    engine::Ref<engine::Object> WaterMark;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }
};

}  // namespace Game::Weapons

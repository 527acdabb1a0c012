#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// An item that puts a weapon into a slot.
class GameItemWeapon final : public GameItem {
public:
    static void Describe(engine::Type<GameItemWeapon>& type);

    static constexpr float DamageLimit = 300;
    /// The best figures of the catalogue, which scale the shop's sliders.
    static inline engine::PerRun<float> maxDamage;
    static inline engine::PerRun<float> minAttackDelay;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;

    /// The weapon's template becomes the preview room's model of it, unless the item has one already.
    void AutoCreatePreviewModel();

    /// A template.
    engine::Ref<Weapons::Weapon> Weapon;
    /// The inspector's button for `AutoCreatePreviewModel`.
    bool CreatePrevMod = false;
};

}  // namespace Game::Items

/*
 * Numbers the kinds of shop item, from Weapon at 0 to Money at 11.
 */
#pragma once

namespace Game::Items {

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    ColorChanger,
    Medicine,
    Money
};

}  // namespace Game::Items

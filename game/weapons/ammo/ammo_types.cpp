/*
 * Looks a kind up under a key such as "Ammo.Rocket", and falls back to "Rocket".
 */
#include "game/weapons/ammo/ammo_types.hpp"

#include "engine/engine.hpp"
#include "game/foundation/localization/localization_manager.hpp"

std::string AmmoName(AmmoTypes type) {
    const std::string name = engine::EnumName(type);
    return LocalizationManager::GetInstance().GetValue("Ammo." + name).value_or(name);
}

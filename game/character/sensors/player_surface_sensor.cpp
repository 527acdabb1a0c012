/*
 * Adds to the surface check what concerns the hero: drowning while he is in a vehicle, and the
 * depth for the underwater effect.
 */
#include "game/character/sensors/player_surface_sensor.hpp"

#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/props/underwater_effect.hpp"

namespace Game::Character {

DESCRIBE(PlayerSurfaceSensor) { FIELDS(player); }

void PlayerSurfaceSensor::OnStep() {
    CheckSurface();
    const auto riding = PlayerInteractionsManager::Instance();
    if (player && riding && riding->inVehicle) player->DrowningCheck();
    // Otherwise waterHeight may be left over from water he has already gone away from.
    if (AboveWater() || InWater()) {
        if (const auto underwater = UnderwaterEffect::Instance()) underwater->SetDepth(waterHeight);
    }
}

}  // namespace Game::Character

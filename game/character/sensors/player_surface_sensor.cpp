#include "game/character/sensors/player_surface_sensor.hpp"

#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"

namespace Game::Character {

DESCRIBE(PlayerSurfaceSensor) { FIELDS(player); }

void PlayerSurfaceSensor::OnStep() {
    CheckSurface();
    const auto riding = PlayerInteractionsManager::Instance();
    if (player && riding && riding->inVehicle) player->DrowningCheck();
    // TODO(foundation): when AboveWater() or InWater(), and there is one, UnderwaterEffect::Instance()->depth =
    // waterHeight.
}

}  // namespace Game::Character

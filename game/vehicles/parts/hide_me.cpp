/*
 * Compares the player's seated flag with the last one seen on each frame.
 */
#include "game/vehicles/parts/hide_me.hpp"

#include "game/character/riding/player_interactions_manager.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(HideMe) { FIELDS(Models); }

void HideMe::OnFrame() {
    const bool seated = Character::PlayerInteractionsManager::Instance()->sitInVehicle;
    // std::exchange stores the new state and returns the old one, so the models are switched on a
    // change alone.
    if (seated == std::exchange(isHiden, seated)) return;
    for (const auto& model : Models) model->SetActive(!seated);
}

}  // namespace Game::Vehicle

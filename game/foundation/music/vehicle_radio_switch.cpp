/*
 * Decides on every frame whether the radio should be on, and calls RadioManager only when that
 * answer changes. Between changes, the station the player has tuned in to is left alone.
 */
#include "game/foundation/music/vehicle_radio_switch.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/foundation/music/radio_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;

REGISTER_TYPE(VehicleRadioSwitch);

void VehicleRadioSwitch::OnFrame() {
    const auto player = Game::Character::PlayerInteractionsManager::Instance();
    const auto model = player->IsDrivingAVehicle() ? player->LastDrivableVehicle->VehicleSpecificPrefab : nullptr;
    const bool questMusic = BackgroundMusic::instance()->PlaysTimeQuestClip();
    const bool wanted = model && model->HasRadio && !questMusic;
    // The exchange stores the new answer and compares the old one, so EnableRadio, which tunes in
    // at random, is not repeated on each frame.
    if (std::exchange(on, wanted) == wanted) return;
    wanted ? RadioManager::Instance()->EnableRadio() : RadioManager::Instance()->DisableRadio();
    // They share one speaker, which switching the radio off has just stopped.
    if (questMusic) BackgroundMusic::instance()->PlayTimeQuestClip();
}

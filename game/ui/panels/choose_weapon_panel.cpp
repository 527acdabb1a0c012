/*
 * Shows and hides the weapon choice together with the game's pause. Opening also reports the
 * screen to the store channel; closing reports nothing itself.
 */
#include "game/ui/panels/choose_weapon_panel.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/ui/hud/ui_game.hpp"

using Game::UI::UIGame;

DESCRIBE(ChooseWeaponPanel) { METHODS(OpenPanel, ClosePanel); }

void ChooseWeaponPanel::OpenPanel() {
    // Tested before anything changes, so a refused call neither pauses the game nor sends a
    // report.
    if (Game::Character::PlayerInteractionsManager::Instance()->inVehicle) return;
    Host().SetActive(true);
    UIGame::Instance()->Pause();
    engine::Log::Info("武器切换");
    Constant::Instance()->changeState(ScreenState::kWeaponChoice);
}

void ChooseWeaponPanel::ClosePanel() {
    Host().SetActive(false);
    UIGame::Instance()->Resume();
}

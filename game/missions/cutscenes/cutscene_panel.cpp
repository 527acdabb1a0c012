/*
 * Swaps the open menu panel between the cutscene's and the game's own, and does nothing when no
 * menu manager is set.
 */
#include "game/missions/cutscenes/cutscene_panel.hpp"

#include "engine/animation/animator.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(CutscenePanel) {
    FIELDS(CutsceneAnimator, mainAnimator, MenuManager);
    METHODS(Open, Close);
}

void CutscenePanel::Open() {
    if (MenuManager) MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    if (MenuManager) MenuManager->OpenPanel(mainAnimator);
}

}  // namespace Game::GlobalComponent

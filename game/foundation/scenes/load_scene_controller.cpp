/*
 * Loads the chosen scene through the background loader if there is one, and otherwise directly
 * after a pause that blocks the calling thread.
 */
#include "game/foundation/scenes/load_scene_controller.hpp"

#include <chrono>
#include <thread>

#include "game/foundation/scenes/async_scene_loader.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

constexpr std::chrono::milliseconds kStandstill{500};

}  // namespace

DESCRIBE(LoadSceneController) {
    FIELDS(SceneToLoad, MenuState, Loader, Delay);
    METHODS(Load);
}

void LoadSceneController::LoadAfterStandstill(Constants::Scenes scene) {
    std::this_thread::sleep_for(kStandstill);
    // The enumerator's own name is passed as the scene's name, so renaming one changes which scene
    // is requested.
    Scenes::Load(EnumName(scene));
}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(EnumName(SceneToLoad));
    if (MenuState != Constants::MenuState::None) MApplication::instance().MenuState = MenuState;
    LoadAfterStandstill(SceneToLoad);
}

}  // namespace Game::GlobalComponent

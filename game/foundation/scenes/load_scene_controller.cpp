#include "game/foundation/scenes/load_scene_controller.hpp"

#include <chrono>
#include <thread>

using namespace engine;

namespace Game::GlobalComponent {
namespace {

constexpr std::chrono::milliseconds kStandstill{500};

}  // namespace

DESCRIBE(LoadSceneController) {
    FIELDS(SceneToLoad, MenuState, Delay);
    METHODS(Load);
}

void LoadSceneController::LoadAfterStandstill(Constants::Scenes scene) {
    std::this_thread::sleep_for(kStandstill);
    Scenes::Load(EnumName(scene));
}

void LoadSceneController::DelayLoad() {
    // TODO(foundation): with a Loader (AsyncSceneLoader), hand it the scene's name and stop here
    if (MenuState != Constants::MenuState::None) MApplication::instance().MenuState = MenuState;
    LoadAfterStandstill(SceneToLoad);
}

}  // namespace Game::GlobalComponent

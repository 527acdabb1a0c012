/*
 * Runs a loading screen from shared state: the `Load` routine waits, starts the gradual load and
 * copies its progress once a frame, while `OnLateFrame` shows the pictures and fills the bar as
 * long as `loading` is set.
 */
#include "game/foundation/scenes/async_scene_loader.hpp"

#include "engine/ui/picture.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

constexpr float kLeadInSeconds = 0.5f;
constexpr float kSpinDegrees = -5;

}  // namespace

DESCRIBE(AsyncSceneLoader) {
    FIELDS(Spinner, Back, Bar);
    STATE(progress, loading);
    METHODS(LoadScene, Inscreace);
}

void AsyncSceneLoader::Inscreace() {
    // A step per frame, not per second, so the spinner's speed follows the frame rate.
    angle += kSpinDegrees;
    Spinner->Host().SetLocalEuler({0, 0, angle});
}

void AsyncSceneLoader::OnLateFrame() {
    for (const auto& picture : {Spinner, Back, Bar}) picture->Host().SetActive(loading);
    if (!loading) return;
    Bar->SetFill(progress);
    Inscreace();
}

Routine AsyncSceneLoader::Load(std::string sceneName) {
    loading = true;
    co_await Seconds(kLeadInSeconds);
    const auto load = Scenes::LoadGradually(sceneName);
    while (!load->done) {
        progress = load->progress;
        co_await NextFrame();
    }
    loading = false;
}

}  // namespace Game::GlobalComponent

#pragma once

#include "game/foundation/scenes/constants.hpp"

namespace Game::GlobalComponent {

class AsyncSceneLoader;

/// Loads a scene after a delay.
class LoadSceneController final : public engine::Component {
public:
    static void Describe(engine::Type<LoadSceneController>& type);

    /// Holds the whole frame loop for half a second first, in which the click that led here dies away.
    static void LoadAfterStandstill(Constants::Scenes scene);

    void Load() { After(Delay, &LoadSceneController::DelayLoad); }
    void DelayLoad();

    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    /// With one the scene loads in the background, and `MenuState` is not applied.
    engine::Ref<AsyncSceneLoader> Loader;
    float Delay = 0;
};

}  // namespace Game::GlobalComponent

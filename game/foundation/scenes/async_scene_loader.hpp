#pragma once

#include "engine/engine.hpp"

namespace engine {
class Picture;
}

namespace Game::GlobalComponent {

/// Loads a scene in the background, behind a progress bar and a spinner.
class AsyncSceneLoader final : public engine::Component {
public:
    static void Describe(engine::Type<AsyncSceneLoader>& type);

    void LoadScene(const std::string& sceneName) { Start(Load(sceneName)); }
    /// Turns the spinner on.
    void Inscreace();

    /// Shown only while loading.
    engine::Ref<engine::Picture> Spinner;
    engine::Ref<engine::Picture> Back;
    engine::Ref<engine::Picture> Bar;

private:
    void OnLateFrame() override;
    engine::Routine Load(std::string sceneName);

    float progress = 0;
    bool loading = false;
    float angle = 0;
};

}  // namespace Game::GlobalComponent

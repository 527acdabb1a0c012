/*
 * Stops and restarts game time together with the game's sound, and saves pictures of the screen.
 */
#include "game/foundation/services/gameplay_utils.hpp"

#include <fmt/chrono.h>

#include "engine/os/device.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/renderer.hpp"
#include "game/foundation/sound/sound_manager.hpp"

using namespace engine;

DESCRIBE(GameplayUtils) {
    GETTERS(OnPause);
    METHODS(PauseGame, ResumeGame, PerformScreenshot);
}

void GameplayUtils::PauseGame() {
    // A second pause finds a scale of 0 and must not store it, or resuming would leave the game
    // stopped. After 0.5, pause, pause, a resume brings back 0.5.
    if (Time::Scale() > 0) *_currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::instance().SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::instance().SetGameSoundMuted(false);
    Time::SetScale(*_currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize) {
    const std::string path = fmt::format("{}/screen-{}x{}-{:%y%m%d-%I%M%S}.png", Device::DataFolder(), Screen::Width(),
                                         Screen::Height(), fmt::localtime(static_cast<std::time_t>(Time::UnixNow())));
    // At 2, a 1280 x 720 screen is rendered anew from the main camera at 2560 x 1440; at 1 or less
    // the screen is captured as it is.
    const Image picture =
        superSize > 1 ? Renderer::Photograph(*Camera::Main(), Screen::Width() * superSize, Screen::Height() * superSize)
                      : Renderer::Screenshot();
    picture.SavePng(path);
    Log::Info("Screenshot saved to location: {}", path);
}

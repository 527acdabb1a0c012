#pragma once

#include "engine/engine.hpp"

/// Pauses and resumes the whole game. One resume undoes any number of pauses.
class GameplayUtils {
public:
    static void Describe(engine::Type<GameplayUtils>& type);

    static bool OnPause() { return engine::Time::Scale() == 0; }
    static void PauseGame();
    static void ResumeGame();

    /// Saves the screen into the data folder, at `superSize` times its size.
    static void PerformScreenshot(int superSize = 0);

private:
    static inline engine::PerRun<float> _currentTimeScale{1.0f};
};

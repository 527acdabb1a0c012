#pragma once

#include "engine/engine.hpp"

/// The scenes that code loads, and what the menu opens with.
struct Constants {
    /// A member's name is its scene's.
    enum class Scenes { Menu, Game, PerformanceDetecting };
    enum class MenuState { None, Levels };
};

/// The little state that crosses scene loads.
class MApplication {
public:
    /// Its first use keeps the screen awake for the rest of the run.
    static MApplication& instance() { return *_instance; }
    MApplication();

    int CurrentLevel = 1;
    Constants::MenuState MenuState = Constants::MenuState::None;

private:
    static inline engine::PerRun<MApplication> _instance;
};

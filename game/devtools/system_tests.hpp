#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
}

// Panels that try one service of the game each, from the inspector's buttons.

namespace Game::Devtools {

/// Lists the item catalogue in the log, or empties it.
class TestItemSystem final : public engine::Component {
public:
    static void Describe(engine::Type<TestItemSystem>& type);

    void ShowAllItems();
    void ClearAllItems();

    // The buttons of the inspector.
    bool ShowItems = false;
    bool ClearItems = false;
};

/// Swaps the player for another hero where he stands, and back.
class PlayerSwitchTest final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSwitchTest>& type);

    void StartTest();
    void StopTest();

    engine::Ref<engine::Object> NewPlayerPref;
    // The buttons of the inspector.
    bool testStart = false;
    bool testStop = false;
};

/// Keeps one of several objects active at a time, such as cameras, and names it.
class CameraSwitch final : public engine::Component {
public:
    static void Describe(engine::Type<CameraSwitch>& type);

    /// The one after the current, and after the last the first.
    void NextCamera();

    std::vector<engine::Ref<engine::Object>> objects;
    int currentActiveObject = 0;
    engine::Ref<engine::Label> text;

private:
    void OnEnable() override;
    void ShowName();
};

/// Shows how a product of the store is given what its purchase does.
class IAPExample final : public engine::Component {
private:
    void OnStart() override;
};

/// Placeholders that scenes hold; they do nothing.
class DebugController final : public engine::Component {};
class Namespace final : public engine::Component {};

}  // namespace Game::Devtools

#pragma once

#include "engine/engine.hpp"
#include "game/camera_input/input/input_slots.hpp"

// Scene controllers that show the camera framework outside the game: its modes, input presets and effects, chosen
// by buttons that the developer overlay draws each frame. Sizes and spots are in pixels from the screen's top left,
// as the buttons stack downwards.

namespace Game::Character {
class Player;
}

namespace Game::Demo {

/// Shows the game's hero with the framework's modes and effects.
class DemoMain final : public engine::Component {
public:
    static void Describe(engine::Type<DemoMain>& type);

    void DrawGui();

    /// The demonstrated character; the camera's target when unset.
    engine::Ref<Character::Player> Player;
    engine::Vec2 effectsGUIPos{10, 10};
    engine::Vec2 gameModesGUIPos{170, 10};
    bool displayEffects = false;
    bool showGameModes = false;

private:
    void OnCreate() override;
    void OnStart() override;

    // The set-up steps of the mode buttons.
    void SetupThirdPerson();
    void SetupRTS() { SetupTopDown(Character::InputPreset::RTS); }
    void SetupRPG() { SetupTopDown(Character::InputPreset::RPG); }
    void SetupTopDown(Character::InputPreset preset);
    void SetupOrbit();
    /// The look-at button only switches the mode.
    void SetupLookAt() {}
};

/// Shows a walking marker with every mode, the dead and debug ones too.
class DummyDemo final : public engine::Component {
public:
    static void Describe(engine::Type<DummyDemo>& type);

    void DrawGui();

    engine::Ref<engine::Object> player;
    engine::Vec2 effectsGUIPos{10, 10};
    engine::Vec2 gameModesGUIPos{170, 10};
    bool showEffects = true;
    bool displayEffects = false;
    bool showGameModes = false;

private:
    void OnCreate() override;
};

/// Several characters, one of which the user steers while the others stand as remote ones.
class MultiplayerDemo final : public engine::Component {
public:
    static void Describe(engine::Type<MultiplayerDemo>& type);

    void DrawGui();
    /// The user then steers none of them.
    void SelectNone();
    void SelectPlayer(int index);

    /// Its children that are characters are the players.
    engine::Ref<engine::Object> playersParent;
    engine::Vec2 effectsGUIPos{10, 10};
    engine::Vec2 gameModesGUIPos{170, 10};
    bool switchPlayers = false;
    bool showGameModes = false;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<engine::Ref<Character::Player>> players;
    engine::Ref<Character::Player> currentPlayer;
};

/// A window of help for the current camera mode. H shows and hides it.
class HelpScreen final : public engine::Component {
public:
    static void Describe(engine::Type<HelpScreen>& type);

    void DrawGui();
    /// The help for the current camera mode, with the keys that hold for all.
    static std::string HelpText();

    engine::Vec2 guiPos{10, 380};
    engine::Vec2 showLiveGUIPos{120, 380};
    bool show = true;
    bool showLiveGUI = false;

private:
    void OnFrame() override;
};

}  // namespace Game::Demo

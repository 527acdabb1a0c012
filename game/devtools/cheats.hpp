#pragma once

#include "engine/engine.hpp"

// Components that a developer places in a scene to try the game out. Nothing of the game calls them; the developer
// overlay presses their actions.

namespace Game::Devtools {

/// Gives the player what a test needs: experience, money, gems, immortality, the next task or death.
class CheatManager final : public engine::Component {
public:
    static void Describe(engine::Type<CheatManager>& type);

    void AddExperience();
    void AddHealth();
    void AddMoney();
    void AddGems();
    /// Weapons are bought, so this gives money as `AddMoney` does.
    void GetWeapon();
    /// Moves the marked quest on to its next task.
    void CompleteTask();
    void PlayerDie();

    int expForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
};

/// Kills the player when its key goes down.
class PlayerKiller final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerKiller>& type);

    std::string KillKey = "Keypad -";

private:
    void OnFrame() override;
};

/// Wipes every stored preference.
class ClearPrefsButton final : public engine::Component {
public:
    static void Describe(engine::Type<ClearPrefsButton>& type);

    void Click();
};

}  // namespace Game::Devtools

#pragma once

#include "engine/engine.hpp"

namespace Game::Character {
class Player;
}
namespace Game::UI {
class MiniMap;
}

// Components that a developer places in a scene to try the game out. Nothing of the game calls them; the developer
// overlay presses their actions.

namespace Game::Devtools {

/// Gives the player what a test needs: experience, money, gems, immortality, stamina, the next task, a quick way
/// somewhere or death.
class CheatManager final : public engine::Component {
public:
    static void Describe(engine::Type<CheatManager>& type);

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    /// Weapons are bought, so this gives money as `AddMoney` does.
    void GetWeapon();
    /// Moves the marked quest on to its next task.
    void CompleteTask();
    /// Puts the player beside the target of the world's quest mark, when it has one.
    void MoveToTaskPos();
    void PlayerDie();
    /// Puts the player on the ground under the mark that he set on the map; without a mark or ground there, he
    /// stays.
    void Teleport();

    int expForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    engine::Ref<Character::Player> player;
    engine::Ref<UI::MiniMap> miniMap;

private:
    void OnStart() override;
    void PutPlayerAt(engine::Vec3 position) const;
};

/// Kills the player when its key goes down. On a keyboard without a keypad, another key can be given, also in the
/// inspector.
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

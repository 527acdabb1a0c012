#pragma once

#include "engine/ui/pointers.hpp"
#include "game/missions/levels/levels_profile.hpp"

namespace engine {
class Animator;
class Label;
class PushButton;
}  // namespace engine
class MenuPanelManager;

/// A level in the list, with the stars won in it.
class LevelButtonController final : public engine::Component {
public:
    using LevelSelected = engine::Listener<int>;

    static void Describe(engine::Type<LevelButtonController>& type);

    void Init(LevelSelected levelSelected, const LevelInfo& info, int level);
    void SelectLevel() { _levelSelected(_level); }

    std::vector<engine::Ref<engine::Object>> Stars;
    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::PushButton> Button;

private:
    LevelSelected _levelSelected;
    int _level = 0;
};

/// Lists the numbered levels below itself, and starts the game at the chosen one.
class LevelSelectManager final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectManager>& type);

    void SelectLevel(int level);

    engine::Ref<::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LoadingPanel;
    engine::Ref<LevelButtonController> LevelButtonPrefab;
    int LevelsCount = 0;

private:
    static constexpr float kLoadAfterSeconds = 0.5f;

    void OnCreate() override;
    void LoadLevel();
};

/// A button that loads the scene named by its number. The next locked one can be opened with a video.
class LevelSelectBtn final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectBtn>& type);

    void LoadSelectScene();

    int levelName = 0;
    engine::Ref<engine::Object> lockImg;
    engine::Ref<engine::Label> buttonNum;

private:
    static constexpr const char* kUnlockedKey = "UnlockLevel";

    static int Unlocked();

    void OnStart() override;
    void OnStep() override;
};

/// Starts the active scene afresh when it is tapped.
class LevelReset final : public engine::Component, public engine::PressListener {
    void OnTap(const engine::PointerEvent&) override;
};

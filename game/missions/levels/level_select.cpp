#include "engine/animation/animator.hpp"
#include "engine/os/preferences.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/scenes/constants.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/levels/levels_profile.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/rewards/reward_panels.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace {

/// A level in the list, with the stars won in it.
class LevelButtonController final : public Component {
public:
    using LevelSelected = Listener<int>;

    static void Describe(Type<LevelButtonController>& type);

    void Init(LevelSelected levelSelected, const LevelInfo& info, int level) {
        _levelSelected = std::move(levelSelected);
        _level = level;
        for (int star = 0; star < Count(Stars); ++star)
            Stars[star]->SetActive(info.IsAvailable && star < info.StarsCount);
        Button->SetUsable(info.IsAvailable);
        LevelText->SetText(std::to_string(level));
    }

    void SelectLevel() { _levelSelected(_level); }

    std::vector<Ref<Object>> Stars;
    Ref<Label> LevelText;
    Ref<PushButton> Button;

private:
    LevelSelected _levelSelected;
    int _level = 0;
};

DESCRIBE(LevelButtonController) {
    FIELDS(Stars, LevelText, Button);
    METHODS(SelectLevel);
}

/// Lists the numbered levels below itself, and starts the game at the chosen one.
class LevelSelectManager final : public Component {
public:
    static void Describe(Type<LevelSelectManager>& type);

    void SelectLevel(int level) {
        if (*Game::Managers::GameManager::ShowDebugs) Log::Info("Selected level = {}", level);
        MApplication::instance().CurrentLevel = level;
        MenuPanelManager->OpenPanel(LoadingPanel);
        After(kLoadAfterSeconds, &LevelSelectManager::LoadLevel);
    }

    Ref<::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LoadingPanel;
    Ref<LevelButtonController> LevelButtonPrefab;
    int LevelsCount = 0;

private:
    static constexpr float kLoadAfterSeconds = 0.5f;

    void OnCreate() override {
        LevelInfo first = LevelsProfile::GetLevelInfo(1);
        if (!std::exchange(first.IsAvailable, true)) LevelsProfile::SetLevelInfo(1, first);
        for (int level = 1; LevelButtonPrefab && level <= LevelsCount; ++level) {
            const auto button = CopyOf(LevelButtonPrefab, Host());
            button->Init({this, &LevelSelectManager::SelectLevel}, LevelsProfile::GetLevelInfo(level), level);
            button->Host().SetActive(true);
        }
    }

    void LoadLevel() { Scenes::Load(EnumName(Constants::Scenes::Game)); }
};

DESCRIBE(LevelSelectManager) {
    FIELDS(MenuPanelManager, LoadingPanel, LevelButtonPrefab, LevelsCount);
    METHODS(SelectLevel);
}

/// A button that loads the scene named by its number. The next locked one can be opened with a video.
class LevelSelectBtn final : public Component {
public:
    static void Describe(Type<LevelSelectBtn>& type);

    void LoadSelectScene() {
        if (levelName <= Unlocked()) {
            Scenes::Load(std::to_string(levelName));
            Preferences::SetInt("Current_Level", levelName);
        } else if (!RewardController::Instance()->isReward) {
            Constant::Instance()->showTip(
                StoredLanguage() == LocalizationManager::chinese ? "关卡还未解锁" : "Levels have not been unlocked");
        } else if (levelName - 1 == Unlocked()) {
            Constant::Instance()->PlayVideoThen("解锁新关卡",
                                                [level = levelName] { Preferences::SetInt(kUnlockedKey, level); });
        }
    }

    int levelName = 0;
    Ref<Object> lockImg;
    Ref<Label> buttonNum;

private:
    static constexpr const char* kUnlockedKey = "UnlockLevel";

    static int Unlocked() { return Preferences::GetInt(kUnlockedKey, 1); }

    void OnStart() override {
        if (!lockImg) lockImg = Host().FindChild("Lock");
        if (!buttonNum) buttonNum = Host().FindChild("Num")->Find<Label>();
        buttonNum->SetText(std::to_string(levelName));
        if (levelName == 1 && Unlocked() == 0) Preferences::SetInt(kUnlockedKey, 1);
        Find<PushButton>()->Clicked.Add(this, &LevelSelectBtn::LoadSelectScene);
    }

    void OnStep() override { lockImg->SetActive(levelName > Unlocked()); }
};

DESCRIBE(LevelSelectBtn) { FIELDS(levelName, lockImg, buttonNum); }

/// Starts the active scene afresh when it is tapped.
class LevelReset final : public Component, public PressListener {
    void OnTap(const PointerEvent&) override { Scenes::LoadGradually(Scenes::Active()); }
};

REGISTER_TYPE(LevelReset);

}  // namespace

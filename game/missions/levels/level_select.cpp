/*
 * Offers two separate ways to choose a level. LevelSelectManager builds a list from LevelsProfile,
 * records the chosen number in MApplication and loads the common Game scene after a short delay.
 * LevelSelectBtn instead loads a scene named by its own number and compares that number with the
 * highest unlocked one kept in Preferences. Neither reads the other's progress.
 */
#include "game/missions/levels/level_select.hpp"

#include "engine/animation/animator.hpp"
#include "engine/os/preferences.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/scenes/constants.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/rewards/reward_panels.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

DESCRIBE(LevelButtonController) {
    FIELDS(Stars, LevelText, Button);
    METHODS(SelectLevel);
}

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& info, int level) {
    _levelSelected = std::move(levelSelected);
    _level = level;
    // A locked level shows no stars, whatever count is stored. An available one with StarsCount 2
    // lights the stars at index 0 and 1.
    for (int star = 0; star < Count(Stars); ++star) Stars[star]->SetActive(info.IsAvailable && star < info.StarsCount);
    Button->SetUsable(info.IsAvailable);
    LevelText->SetText(std::to_string(level));
}

DESCRIBE(LevelSelectManager) {
    FIELDS(MenuPanelManager, LoadingPanel, LevelButtonPrefab, LevelsCount);
    METHODS(SelectLevel);
}

void LevelSelectManager::SelectLevel(int level) {
    if (*Game::Managers::GameManager::ShowDebugs) Log::Info("Selected level = {}", level);
    MApplication::instance().CurrentLevel = level;
    MenuPanelManager->OpenPanel(LoadingPanel);
    // The wait of half a second leaves LoadingPanel on screen before the scene change begins.
    After(kLoadAfterSeconds, &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::OnCreate() {
    LevelInfo first = LevelsProfile::GetLevelInfo(1);
    // The exchange sets the flag and returns its old value, so level 1 is written only when it was
    // still locked, and its star count is kept.
    if (!std::exchange(first.IsAvailable, true)) LevelsProfile::SetLevelInfo(1, first);
    for (int level = 1; LevelButtonPrefab && level <= LevelsCount; ++level) {
        const auto button = CopyOf(LevelButtonPrefab, Host());
        button->Init({this, &LevelSelectManager::SelectLevel}, LevelsProfile::GetLevelInfo(level), level);
        // Switched on after Init, so a copy of an inactive template never shows unfilled.
        button->Host().SetActive(true);
    }
}

void LevelSelectManager::LoadLevel() { Scenes::Load(EnumName(Constants::Scenes::Game)); }

DESCRIBE(LevelSelectBtn) { FIELDS(levelName, lockImg, buttonNum); }

// With 3 levels unlocked, buttons 1 to 3 load their scenes. If isReward is false, every higher
// button shows the tip; if it is true, button 4 offers the video and button 5 does nothing.
void LevelSelectBtn::LoadSelectScene() {
    if (levelName <= Unlocked()) {
        Scenes::Load(std::to_string(levelName));
        Preferences::SetInt("Current_Level", levelName);
    } else if (!RewardController::Instance()->isReward) {
        Constant::Instance()->showTip(
            StoredLanguage() == LocalizationManager::chinese ? "关卡还未解锁" : "Levels have not been unlocked");
    } else if (levelName - 1 == Unlocked()) {
        // The number is captured by value, so the callback does not depend on this button still
        // existing. It only raises the stored limit; the level itself needs another press.
        Constant::Instance()->PlayVideoThen("解锁新关卡",
                                            [level = levelName] { Preferences::SetInt(kUnlockedKey, level); });
    }
}

int LevelSelectBtn::Unlocked() { return Preferences::GetInt(kUnlockedKey, 1); }

void LevelSelectBtn::OnStart() {
    if (!lockImg) lockImg = Host().FindChild("Lock");
    if (!buttonNum) buttonNum = Host().FindChild("Num")->Find<Label>();
    buttonNum->SetText(std::to_string(levelName));
    // An absent key already reads as 1, so this corrects only a stored 0.
    if (levelName == 1 && Unlocked() == 0) Preferences::SetInt(kUnlockedKey, 1);
    Find<PushButton>()->Clicked.Add(this, &LevelSelectBtn::LoadSelectScene);
}

// The limit is read again on every step, so the lock disappears after an unlock without any
// notification.
void LevelSelectBtn::OnStep() { lockImg->SetActive(levelName > Unlocked()); }

REGISTER_TYPE(LevelReset);

void LevelReset::OnTap(const PointerEvent&) { Scenes::LoadGradually(Scenes::Active()); }

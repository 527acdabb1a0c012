/*
 * Drives a level's display from start to end. OnCreate lifts any pause, clears the completed flag
 * and registers the display for Instance. Win and Loose both go through Complete, which pauses the
 * game, opens the end panel and, for a win, records the stars and unlocks the next level. The
 * setters only pass values to widgets and skip those that are not linked.
 */
#include "game/ui/hud/ui_game.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/scenes/load_scene_controller.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/levels/levels_profile.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "game/ui/hud/small_widgets.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace Game::UI {
namespace {

constexpr int kStarsForAWin = 2;

void RecordWin(int level, int stars) {
    LevelInfo won = LevelsProfile::GetLevelInfo(level);
    // A weaker replay cannot lower the record: 3 stored and 2 won stays 3.
    won.StarsCount = std::max(won.StarsCount, stars);
    LevelsProfile::SetLevelInfo(level, won);
    // Written only while locked, because the write replaces the whole record and would wipe stars
    // already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.IsAvailable = true});
}

}  // namespace

DESCRIBE(UIGame) {
    FIELDS(PanelManager, PausePanel, LoosePanel, WinPanel, ShopPanel, Timer, Score, ProgeressBar, HpBar, BossHpBar);
    GETTERS(IsCompleted);
    METHODS(Pause, Resume, ExitInMenu, ExitToMenu, Complete, Win, Loose, SetProgress, SetHP, SetTime, SetScore);
}

void UIGame::OnCreate() {
    Resume();
    *_isCompleted = false;
    Service<UIGame>::Register(this);
}

void UIGame::Pause() {
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() { GameplayUtils::ResumeGame(); }

void UIGame::ExitInMenu() {
    Log::Info("退出确认");
    Constant::Instance()->changeState(ScreenState::kExit);
    const auto message = ByLanguage("是否退出?", "Are you sure?");
    if (!message) return;
    UniversalYesNoPanel::Instance()->DisplayOffer(ByLanguage("退出游戏", "Exit game"), *message, [this] {
        // Signals before the load, while the scene's state can still be saved.
        OnExitInMenu();
        GlobalComponent::LoadSceneController::LoadAfterStandstill(Constants::Scenes::Menu);
    });
}

void UIGame::ExitToMenu() {
    OnExitInMenu();
    Scenes::Load(EnumName(Constants::Scenes::Menu));
}

void UIGame::Win() { Complete(true, kStarsForAWin); }

void UIGame::Complete(bool won, int stars) {
    // Sets the flag and tests its old value in one step, so a Loose after a Win neither opens a
    // panel nor records anything.
    if (std::exchange(*_isCompleted, true)) return;
    GameplayUtils::PauseGame();
    OpenEndPanel(won ? WinPanel : LoosePanel);
    if (!won) return;
    // Comes after the opening because the row clears itself in its own OnCreate.
    if (const auto starRow = WinPanel->FindInChildren<WinnerStarsController>()) starRow->SetStarts(stars);
    RecordWin(MApplication::instance().CurrentLevel, stars);
}

void UIGame::OpenEndPanel(Ref<Animator> panel) {
    PanelManager->OpenPanel(panel);
    if (const auto sound = panel->Find<Speaker>()) sound->Play();
}

void UIGame::SetProgress(float progress) {
    if (ProgeressBar) ProgeressBar->SetValue(progress);
}

void UIGame::SetHP(float health) {
    if (HpBar) HpBar->SetValue(health);
}

void UIGame::SetTime(float seconds) {
    const int tenths = static_cast<int>(seconds * 10);
    // 75.38 seconds make 753 tenths, shown as 01:15.3. Minutes wrap at 60, so a full hour reads
    // 00:00.0.
    if (Timer) Timer->SetText(fmt::format("{:02}:{:02}.{}", tenths / 600 % 60, tenths / 10 % 60, tenths % 10));
}

void UIGame::SetScore(int score) {
    if (Score) Score->SetText(std::to_string(score));
}

}  // namespace Game::UI

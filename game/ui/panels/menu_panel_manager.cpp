/*
 * Keeps track of the current menu panel and moves between panels by closing the old one, showing
 * the new one and then announcing it to listeners with a click sound. OpenPanel and SwitchPanel
 * differ in what they do with the current panel and in which report table they use. The first-run
 * hint is a routine beside this: it waits until it is uncovered, pauses the game, and ends either
 * by its timer or when OpenPanel moves to another panel.
 */
#include "game/ui/panels/menu_panel_manager.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/os/preferences.hpp"
#include "engine/ui/box.hpp"
#include "engine/ui/pointers.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/ui/panels/panel_events.hpp"
#include "game/ui/panels/screen_reports.hpp"

using namespace engine;
using namespace Game::GlobalComponent::Qwest;

namespace {

constexpr const char* AnimKey = "Open";
constexpr const char* kTutorialShownKey = "FirstTutorial";
constexpr float kTutorialDelaySeconds = 2;
constexpr float kTutorialRealSeconds = 4;

constexpr ScreenReport kOpened[] = {
    {"Game", ScreenState::kGame, "开始游戏"},
    {"Map", ScreenState::kPaused, "游戏暂停"},
    {"Settings", ScreenState::kSettings, "游戏设置"},
    {"MissionCenter", ScreenState::kMissions, "游戏任务"},
    {"UpgradePanel", ScreenState::kUpgrades, "属性升级"},
    {"ShopPanel", ScreenState::kShop, "游戏商店"},
};
// Names are matched whole, so the "(Clone)" suffix is part of the key.
constexpr ScreenReport kSwitchedOn[] = {
    {"SettingsPanel", ScreenState::kSettings, "游戏设置"},
    {"QuestPanel", ScreenState::kMissions, "游戏任务"},
    {"UpgradePanel(Clone)", ScreenState::kUpgrades, "属性升级"},
    {"AchievmentPanel", ScreenState::kAchievements, "游戏成就"},
    {"ShopPanel", ScreenState::kShop, "游戏商店"},
};
constexpr ScreenReport kSwitchedOff[] = {{"ShopPanel", ScreenState::kPaused, "游戏暂停"}};

void SetOpen(Animator& panel, bool open) {
    if (panel.Ready()) panel.SetBool(AnimKey, open);
}

/// Something beside its own panel lies over the middle of the element.
bool Covered(const Object& element) {
    const std::vector<Ref<Object>> over = Ui::ElementsAt(Box::ScreenAreaOf(element).Center());
    const Ref<Object> panel = element.Parent();
    // Only the first element found at the centre counts. Anything under the same parent does not
    // cover the element; without a parent, only the element's own children and itself are let
    // through. An empty list means uncovered.
    return !over.empty() && !(panel ? over.front()->IsUnder(*panel) : over.front()->IsUnder(element));
}

}  // namespace

DESCRIBE(MenuPanelManager) {
    FIELDS(FirstOpen, tutorial);
    METHODS(OpenPanel, SwitchPanel, ClosePanel, GetCurrentPanel, ResetSaves, ExitApplication);
}

void MenuPanelManager::OnStart() {
    // A panel opened before this start is not replaced by the default.
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(FirstOpen);
    // The key stays 0 until FinishTutorial writes 1, so a run that ends before then shows the hint
    // again next time.
    if (tutorial && Preferences::GetInt(kTutorialShownKey) == 0)
        After(kTutorialDelaySeconds, &MenuPanelManager::ShowTutorial);
}

void MenuPanelManager::OpenPanel(Ref<Animator> panel) {
    if (panel == _currentPanelAnimator) return;
    // The player acted on the hint, which has been seen: the menu goes on at once, and so does a load of the game.
    if (tutorialShown) {
        // Stopped first, or the routine would wake from its wait and call FinishTutorial a second
        // time.
        tutorialRoutine.Stop();
        FinishTutorial();
    }
    if (_currentPanelAnimator) ClosePanel(_currentPanelAnimator);
    ReportScreen(kOpened, panel->Host().Name());
    Show(panel, true);
    AnnounceCurrentPanel();
}

void MenuPanelManager::SwitchPanel(Ref<Animator> panel) {
    if (_currentPanelAnimator) ClosePanel(_currentPanelAnimator);
    // ClosePanel leaves _currentPanelAnimator as it was, which is what makes this comparison work
    // after the call above. With the map current, SwitchPanel(map) hides it and shows FirstOpen;
    // with any other panel, that panel replaces the map.
    if (panel == _currentPanelAnimator) {
        Show(FirstOpen, false);
        ReportScreen(kSwitchedOff, panel->Host().Name());
    } else {
        ReportScreen(kSwitchedOn, panel->Host().Name());
        Show(panel, false);
    }
    AnnounceCurrentPanel();
}

void MenuPanelManager::ClosePanel(Ref<Animator> panel) {
    SetOpen(*panel, false);
    panel->Host().SetActive(false);
    UIPanelStateStore::Instance().ChangePanelStatus(panel->Host().Name(), PanelStatus::Close);
}

// The host is activated in either case; `open` only sets the animator's flag. SwitchPanel passes
// false, so its panels appear without the flag.
void MenuPanelManager::Show(Ref<Animator> panel, bool open) {
    panel->Host().SetActive(true);
    SetOpen(*panel, open);
    _currentPanelAnimator = panel;
}

// Reads the name from the current panel, so it must come after Show. A missing or inactive speaker
// only costs the click.
void MenuPanelManager::AnnounceCurrentPanel() {
    UIEventManager::Instance().OnMenuPanelActionEvent(_currentPanelAnimator->Host().Name());
    if (const auto click = Find<Speaker>(); click && click->Live()) click->Play();
}

void MenuPanelManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() { Run::RequestQuit(); }

void MenuPanelManager::ShowTutorial() {
    tutorial->SetActive(true);
    // The handle is kept so that OpenPanel can cut the hint short.
    tutorialRoutine = Start(HideTutorial());
}

// A first start opens the privacy terms and the day's calendar over the menu, so the hint waits until they have gone:
// its seconds count only while the player can see it.
Routine MenuPanelManager::HideTutorial() {
    // Laid out first.
    co_await NextFrame();
    while (Covered(*tutorial)) co_await NextFrame();
    if (!GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    // Set only once the hint is uncovered. Until then OpenPanel leaves the routine waiting, and
    // the hint can still appear later.
    tutorialShown = true;
    // Real time, because the game has just been paused and scaled seconds might not pass.
    co_await RealSeconds(kTutorialRealSeconds);
    FinishTutorial();
}

void MenuPanelManager::FinishTutorial() {
    tutorialShown = false;
    tutorial->SetActive(false);
    Preferences::SetInt(kTutorialShownKey, 1);
    if (GameplayUtils::OnPause()) GameplayUtils::ResumeGame();
}

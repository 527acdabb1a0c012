/*
 * Wires the menu's buttons and decides what it first shows. The views report to the store channel
 * before they are shown or hidden, and a request left in MApplication can replace the panel that
 * MenuPanelManager opens on start. New game and quit only ask through the shared yes/no dialog;
 * the work itself sits in the callbacks handed to it.
 */
#include "game/ui/menu/menu.hpp"

#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "game/ui/panels/screen_reports.hpp"

using namespace engine;

namespace {

constexpr ScreenReport kViews[] = {
    {"AchievmentPanel", ScreenState::kAchievements},
    {"SettingPanel", ScreenState::kSettings},
    {"DailyPanel", ScreenState::kDailyBonus},
};

}  // namespace

DESCRIBE(MenuCanvas) {
    FIELDS(view_Achievment, view_Setting, view_Daily);
    METHODS(OpenView, CloseView);
}

void MenuCanvas::OnStart() {
    // view_Daily is left as the scene has it, and an unset view is skipped.
    for (const Ref<Object> view : {view_Achievment, view_Setting}) {
        if (view) view->SetActive(false);
    }
}

void MenuCanvas::OpenView(Ref<Object> view) {
    // A view whose name is not in kViews still opens, but without a report.
    ReportScreen(kViews, view->Name());
    view->SetActive(true);
}

void MenuCanvas::CloseView(Ref<Object> view) {
    Constant::Instance()->changeState(ScreenState::kViewClosed);
    view->SetActive(false);
}

DESCRIBE(MenuPreSetter) { FIELDS(MenuPanelManager, LevelsPanel); }

void MenuPreSetter::OnCreate() {
    Time::SetScale(1);
    // Reading the request also resets it to None, so Levels picks the panel once and a later visit
    // keeps its own FirstOpen. This must happen before MenuPanelManager::OnStart reads FirstOpen.
    if (std::exchange(MApplication::instance().MenuState, Constants::MenuState::None) == Constants::MenuState::Levels) {
        MenuPanelManager->FirstOpen = LevelsPanel;
    }
}

namespace Game::UI {

DESCRIBE(UIMenu) {
    FIELDS(PanelManager, SceneController, LoadingPanel, Tutorial);
    METHODS(StartNewGame, CloseApplication);
}

void UIMenu::StartNewGame() {
    const auto message =
        ByLanguage("是否开始新游戏？所有存档都会消失.", "Start a new game? All progress will be lost.");
    if (message)
        UniversalYesNoPanel::Instance()->DisplayOffer(ByLanguage("新游戏", "New Game"), *message,
                                                      [this] { BeginAfresh(); });
}

void UIMenu::BeginAfresh() {
    // The saves are cleared before the load starts, so the load cannot run ahead of the reset.
    PanelManager->ResetSaves();
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
    Tutorial->SetActive(true);
}

void UIMenu::CloseApplication() {
    const auto message = ByLanguage("你确定要退出吗?", "Are you sure you want to quit?");
    if (message) UniversalYesNoPanel::Instance()->DisplayOffer(*message, [this] { PanelManager->ExitApplication(); });
}

}  // namespace Game::UI

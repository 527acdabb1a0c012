#pragma once

#include "engine/animation/animator.hpp"
#include "game/foundation/scenes/load_scene_controller.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

/// Opens and closes the menu's secondary views.
class MenuCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<MenuCanvas>& type);

    void OpenView(engine::Ref<engine::Object> view);
    void CloseView(engine::Ref<engine::Object> view);

    engine::Ref<engine::Object> view_Achievment;
    engine::Ref<engine::Object> view_Setting;
    engine::Ref<engine::Object> view_Daily;

private:
    void OnStart() override;
};

/// Lets time run again in the menu, and chooses the panel that it opens with.
class MenuPreSetter final : public engine::Component {
public:
    static void Describe(engine::Type<MenuPreSetter>& type);

    engine::Ref<::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LevelsPanel;

private:
    void OnCreate() override;
};

namespace Game::UI {

/// The menu's two confirmations: a new game, and quitting.
class UIMenu final : public engine::Component {
public:
    static void Describe(engine::Type<UIMenu>& type);

    void StartNewGame();
    void CloseApplication();

    engine::Ref<MenuPanelManager> PanelManager;
    engine::Ref<GlobalComponent::LoadSceneController> SceneController;
    engine::Ref<engine::Animator> LoadingPanel;
    /// Shown while a new game loads.
    engine::Ref<engine::Object> Tutorial;

private:
    void BeginAfresh();
};

}  // namespace Game::UI

#pragma once

#include "game/camera_input/widgets/buttons.hpp"
#include "game/camera_input/widgets/look_pads.hpp"

namespace Game::UI {

/// A fire button that is the look pad while it is held, so that one thumb both shoots and aims.
class LookControlsSwitcher final : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Type<LookControlsSwitcher>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& /*pointer*/) override { Restore(); }

    /// By default the first pad below its parent, and the two components beside it.
    engine::Ref<UI::TouchPad> TouchPad;
    engine::Ref<UI::JoyPad> JoyPad;
    engine::Ref<UI::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

private:
    void OnCreate() override;
    void OnEnable() override { JoyPad->LetGo(); }
    void OnStart() override { JoyPad->OnStart(); }
    void OnDisable() override { Restore(); }
    void OnAppPause(bool paused) override;

    void Require(bool found, std::string_view part);
    void Restore();
};

}  // namespace Game::UI

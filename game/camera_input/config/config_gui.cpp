/*
 * Draws a tuning window for the configuration of the camera mode in use, editing its parameters in
 * place. The panel function looks up director, mode and configuration on each call and leaves the
 * rest to Config::OnGUI, which places the window and hands over to ShowSets. That lists the sets,
 * sends each parameter to ParamGUI for a control that fits its kind, and ends with the transition
 * times.
 */
#include "engine/dev/dev_gui.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/config/config.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/utilities/gui_utils.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;
using Game::Character::Utils::GUIUtils;

namespace Game::Character {
namespace {

constexpr float kSetBannerHeight = 23;
constexpr float kLongestTransition = 2;

/// The tuning window of the current mode's configuration.
void DrawLiveGUI() {
    // Each link may be missing, as in a scene without a rig or a director without a mode, so a
    // null passes down the chain and nothing is drawn.
    const Ref<CameraManager> director = Service<CameraManager>::Registered();
    const Ref<CameraMode> mode = director ? director->GetCurrentCameraMode() : nullptr;
    const Ref<Config> config = mode ? mode->Configuration() : nullptr;
    if (config && config->enableLiveGUI) config->OnGUI();
}

const DevGui::Panel kLiveGUI("camera configuration", &DrawLiveGUI);

}  // namespace

void Config::OnGUI() {
    const Vec2 screen = Screen::Size();
    const Vec2 size{std::min(WindowSize.x, screen.x), std::min(WindowSize.y, screen.y)};
    // WindowPos.x counts from the right edge: on a screen 1920 wide, a window 400 wide with a
    // WindowPos.x of 10 starts at 1920 - 400 - 10 = 1510.
    const Rect area = DevGui::FromTop({screen.x - size.x - WindowPos.x, WindowPos.y}, size);
    if (DevGui::Begin("Live GUI", area)) {
        if (DevGui::BeginScroll("sets", {0, 0}, scrolling)) ShowSets();
        DevGui::EndScroll();
    }
    DevGui::End();
}

void Config::ShowSets() {
    std::vector<std::string> modes{"All"};
    for (const auto& [name, set] : Params) modes.push_back(name);
    GUIUtils::Selection("Show modes", modeIndex, modes);

    int shown = 0;
    for (auto& [name, set] : Params) {
        ++shown;
        // Item 0 is "All", so shown counts from 1 to match the list: index 2 shows just the second
        // set.
        if (modeIndex != 0 && modeIndex != shown) continue;
        GUIUtils::Separator(name, kSetBannerHeight);
        // Sets share keys such as "FOV", so the address of the set keeps their controls apart.
        DevGui::PushId(&set);
        for (auto& [key, param] : set) {
            // Leaves the loop rather than the method, so that PopId still balances PushId.
            if (ParamGUI(key, param)) break;
        }
        DevGui::PopId();
    }
    if (Params.size() > 1) {
        if (!showTransitions) GUIUtils::Separator("", 1);
        GUIUtils::Toggle("Show transitions", showTransitions);
    }
    if (Params.size() > 1 && showTransitions) {
        GUIUtils::Separator("Transitions", kSetBannerHeight);
        DevGui::PushId(&Transitions);
        for (auto& [name, seconds] : Transitions) {
            if (GUIUtils::SliderEdit(name, 0, kLongestTransition, seconds)) break;
        }
        DevGui::PopId();
    }
}

bool Config::ParamGUI(const std::string& key, Param& param) {
    switch (param.Type()) {
        case ConfigValue::Bool: return GUIUtils::Toggle(key, param.As<BoolParam>().value);
        case ConfigValue::Range: {
            RangeParam& range = param.As<RangeParam>();
            return GUIUtils::SliderEdit(key, range.min, range.max, range.value);
        }
        case ConfigValue::Vector3: return GUIUtils::Vector3(key, param.As<Vector3Param>().value);
        case ConfigValue::Vector2: return GUIUtils::Vector2(key, param.As<Vector2Param>().value);
        case ConfigValue::String: return GUIUtils::String(key, param.As<StringParam>().value);
        case ConfigValue::Selection: {
            SelectionParam& selection = param.As<SelectionParam>();
            return GUIUtils::Selection(key, selection.index, selection.value);
        }
    }
    return false;
}

}  // namespace Game::Character

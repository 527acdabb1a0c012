#include "engine/dev/dev_gui.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/touch/mobile_controls.hpp"
#include "game/camera_input/utilities/gui_utils.hpp"
#include "game/foundation/services/service.hpp"

// In a developer run of a scene whose input hub has the developers' presets, a list at the top of the screen lays out
// the touch controls. Any layout but the empty one also turns the hub to the fingers.

using namespace engine;

namespace Game::Character::Touch {
namespace {

constexpr Vec2 kChooserSize{190, 26};
/// Pixels from the top of the screen, below the game's bars and the buttons under them.
constexpr float kChooserTop = 140;

struct Chooser {
    bool open = false;
    int entry = 0;
};

PerRun<Chooser> chooser;

void Choose(InputManager& hub, MobileControls::Layout layout) {
    const Ref<MobileControls> touch = MobileControls::Instance();
    touch->Host().SetActive(true);
    touch->SetEnabled(true);
    touch->LoadLayout(layout);
    hub.MobileInput = layout != MobileControls::Layout::Empty;
}

void DrawChooser() {
    const Ref<InputManager> hub = Service<InputManager>::Registered();
    if (!hub || hub->Host().FindAll<GameInput>().size() < 2) return;
    const std::vector<MobileControls::Layout> layouts = EnumValues<MobileControls::Layout>();
    std::vector<std::string> names;
    names.reserve(layouts.size());
    for (const MobileControls::Layout layout : layouts) names.push_back(EnumName(layout) + " layout");
    const Vec2 screen = Screen::Size();
    const Rect button = DevGui::FromTop({(screen.x - kChooserSize.x) / 2, kChooserTop}, kChooserSize);
    Utils::Popup::List(button, chooser->open, chooser->entry, "Touch layout", names,
                       [&] { Choose(*hub, layouts.at(static_cast<std::size_t>(chooser->entry))); });
}

const DevGui::Panel kChooserPanel("touch layouts", &DrawChooser);

}  // namespace
}  // namespace Game::Character::Touch

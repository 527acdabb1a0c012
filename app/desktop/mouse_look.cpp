#include "app/desktop/mouse_look.hpp"

#include "app/desktop/key_table.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/widgets/look_pads.hpp"

using namespace engine;
using Game::UI::Pad;

namespace App {

REGISTER_TYPE(FreesMouse);

// After the pads, whose axes it overrules, and still before the input hub.
DESCRIBE(MouseLook) { type.RunOrder(Pad::kRunOrder + 1); }

void MouseLook::OnFrame() {
    // The motion of the frame that captures the mouse was made while pointing.
    const Vec2 motion = Mouse::Captured() ? Mouse::Motion() : Vec2();
    Capture(HeroIsSteered());

    if (motion == Vec2() && !turning) return;
    turning = motion != Vec2();
    // By name, because a fire button takes the axes over while it is held.
    const Vec2 amount = Pad::LookAmount(motion);
    const Ref<Pad> pad = Find<Pad>();
    VirtualAxis::Find(pad->HorizontalAxisName).Set(amount.x);
    VirtualAxis::Find(pad->VerticalAxisName).Set(amount.y);
}

void MouseLook::OnCreate() { freeMouse = KeyTable::OfPack().FreeMouse; }

void MouseLook::OnDisable() { Capture(false); }

bool MouseLook::HeroIsSteered() const {
    if (Time::Scale() == 0 || *FreesMouse::Shown > 0 || InputFeed::Swallowed()) return false;
    if (std::ranges::any_of(freeMouse, Keys::Held)) return false;
    const std::vector<Ref<Object>> elements = Ui::ElementsAt(Screen::Size() / 2.0f);
    return !elements.empty() && elements.front() == Ref<Object>(Host());
}

void MouseLook::Capture(bool capture) {
    if (std::exchange(captured, capture) != capture) Mouse::SetCaptured(capture);
}

}  // namespace App

#include "app/desktop/control_key.hpp"

#include "engine/input/devices.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;

namespace App {
namespace {

/// Between the pointers' turn at the interface and the frame's reading of the named buttons.
constexpr int kAfterPointers = 100;
constexpr std::array<std::string_view, 3> kMouseButtons{"Mouse1", "Mouse2", "Mouse3"};

/// In the order they were enabled.
PerRun<std::vector<Ref<ControlKey>>> liveKeys;
/// The mouse buttons that went down while the mouse was captured. The others are clicks on the interface.
PerRun<std::set<std::string_view>> armedButtons;

const PhaseWork kWorking(Phase::Pointers, "control keys", &ControlKey::WorkAll, kAfterPointers);

}  // namespace

/// The keys as the controls see them in one frame.
class ControlKey::FrameKeys {
public:
    FrameKeys() {
        for (const std::string_view button : kMouseButtons) {
            if (Keys::Pressed(button)) armedButtons->insert(button);
            if (!Mouse::Captured() || !Keys::Held(button)) armedButtons->erase(button);
        }
    }

    static bool Held(const std::string& key) {
        if (Contains(kMouseButtons, key)) return armedButtons->contains(key);
        return !key.empty() && Keys::Held(key);
    }
    static float Axis(const std::string& positive, const std::string& negative) {
        return static_cast<float>(Held(positive) - Held(negative));
    }

    /// A press goes to one control only.
    bool NewlyPressed(const std::string& key) const { return Keys::Pressed(key) && !spent.contains(key); }
    void Spend(const std::string& key) { spent.insert(key); }

private:
    std::set<std::string> spent;
};

DESCRIBE(ControlKey) { FIELDS(Control, Element, Cap); }

void ControlKey::WorkAll() {
    FrameKeys keys;
    // The control that appeared last has the first call on a key: a popup's button before the screen's below it.
    for (const Ref<ControlKey> key : std::vector(liveKeys->rbegin(), liveKeys->rend())) {
        if (key && key->Live()) Guarded(key.Get(), [&] { key->Work(keys); });
    }
}

void ControlKey::OnCreate() {
    if (!Element) Element = Host().Parent();
    binding = KeyTable::OfPack().BindingOf(Control);
    if (Cap) Cap->SetText(KeyTable::OfPack().CapOf(Control));
}

void ControlKey::OnEnable() { liveKeys->push_back(this); }

void ControlKey::OnDisable() { RemoveFirst(*liveKeys, Ref<ControlKey>(this)); }

void ControlKey::Work(FrameKeys& keys) {
    if (!binding.Key.empty()) return WorkButton(keys);

    const Vec2 push(FrameKeys::Axis(binding.Right, binding.Left), FrameKeys::Axis(binding.Up, binding.Down));
    if (const auto slider = Element->Find<Slider>()) {
        WorkSlider(*slider, push.y);
    } else {
        WorkStick(push);
    }
}

void ControlKey::WorkButton(FrameKeys& keys) {
    if (!FrameKeys::Held(binding.Key)) return Ui::Release(*Element);
    const bool mayPress = Ui::Held(*Element) || binding.Hold || keys.NewlyPressed(binding.Key);
    if (mayPress && HoldElement()) keys.Spend(binding.Key);
}

void ControlKey::WorkStick(Vec2 push) {
    if (push == Vec2()) return Ui::Release(*Element);
    // Further than any stick reaches.
    if (HoldElement()) Ui::Drag(*Element, push * Screen::Size().y);
}

void ControlKey::WorkSlider(Slider& slider, float push) const {
    if (push == 0 || !Ui::Reachable(*Element)) return;
    const float share = push * Time::Delta() / KeyTable::OfPack().SliderSeconds;
    slider.SetValue(slider.Value() + share * (slider.Max() - slider.Min()));
}

bool ControlKey::HoldElement() {
    if (Ui::Reachable(*Element)) return Ui::Press(*Element);
    Ui::Release(*Element);
    return false;
}

}  // namespace App

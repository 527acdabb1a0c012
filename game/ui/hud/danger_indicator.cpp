/*
 * Shows a warning panel and makes its picture pulse between two alpha values until it is
 * deactivated.
 */
#include "game/ui/hud/danger_indicator.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(DangerIndicator) {
    FIELDS(Panel, Text, Duration, MaxAlpha, MinAlpha);
    STATE(IsActive);
    METHODS(Activate, Deactivate);
}

void DangerIndicator::OnCreate() {
    Service<DangerIndicator>::RegisterFirst(this);
    if (Panel) {
        image = Panel->Find<Picture>();
        Panel->SetActive(IsActive);
    }
    if (!image) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
}

void DangerIndicator::Activate(const std::string& message) {
    // A call while the indicator is already active changes nothing, so the first message stays.
    if (std::exchange(IsActive, true)) return;
    Text->SetText(message);
    Panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (std::exchange(IsActive, false)) Panel->SetActive(false);
}

void DangerIndicator::OnFrame() {
    if (!IsActive || !image) return;
    const Color tint = image->Tint();
    if (increase ? tint.a >= MaxAlpha : tint.a <= MinAlpha) increase = !increase;
    // One sweep between the limits takes Duration seconds: from 0.2 to 1 over 2 s, a frame of 0.1
    // s gives a step of 0.04.
    const float step = (MaxAlpha - MinAlpha) * Time::Delta() / Duration;
    image->SetTint(tint.WithAlpha(Approach(tint.a, increase ? MaxAlpha : MinAlpha, step)));
}

}  // namespace Game::UI

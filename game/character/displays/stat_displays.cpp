/*
 * Draws a statistic as a slider or as text. The bar looks for its slider when it needs it and for
 * its blinker on creation, and a change triggers a blink, held back until the bar is enabled if it
 * is not live. A display that lacks its slider or label logs an error and disables itself.
 */
#include "game/character/displays/stat_displays.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;

DESCRIBE(StatBar) {
    FIELDS(DoSetColor, BarColor, fillAmountPercent, DoBlink, BlinkingAnimator);
    METHODS(BlinkRed, BlinkGreen);
}

REGISTER_TYPE(StatText);

void StatBar::OnCreate() {
    if (DoSetColor) TintFill();
    FindBlinker();
    CharacterStatDisplay::OnCreate();
}

Ref<Slider> StatBar::FindSlider() {
    if (!slider) slider = Find<Slider>();
    // Disabling the bar keeps the error from coming back on each refresh.
    if (!slider && Enabled()) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return slider;
}

void StatBar::TintFill() {
    if (!FindSlider()) return;
    if (!slider->Bar()) return Log::Error("Can't set the color because fillRect is null");
    slider->Bar()->SetTint(BarColor);
}

void StatBar::FindBlinker() {
    if (!BlinkingAnimator) BlinkingAnimator = FindInChildren<Animator>();
    if (!BlinkingAnimator) return Log::Error("Can't find blinkingAnimator");
    blinkingImage = BlinkingAnimator->Find<Picture>();
    if (!blinkingImage) Log::Error("Can't find blinkingImage");
}

void StatBar::OnEnable() {
    // `Blink` sets the flag only after it has found the animator.
    if (std::exchange(delayedBlink, false)) BlinkingAnimator->Raise("Blink");
}

void StatBar::UpdateDisplayValue() {
    // At a `fillAmountPercent` of 0.5, 25 of 100 sets the slider to 0.125.
    if (FindSlider()) slider->SetValue(fillAmountPercent * Clamp01(current / max));
}

void StatBar::OnChanged(float /*amount*/) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    color.a = 0;
    if (DoSetColor) blinkingImage->SetTint(color);
    // Blinks missed meanwhile merge into one.
    delayedBlink = !Live();
    if (Live()) BlinkingAnimator->Raise("Blink");
}

void StatText::UpdateDisplayValue() {
    // Rounded first, because formatting alone would turn 2.5 into 2, the even neighbour, rather
    // than 3.
    if (const auto text = Find<Label>()) return text->SetText(fmt::format("{:.0f}", std::round(current)));
    if (Enabled()) Log::Error("Can't find Text");
    SetEnabled(false);
}

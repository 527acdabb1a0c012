#pragma once

#include "game/character/displays/character_stat_display.hpp"

namespace engine {
class Animator;
class Label;
class Picture;
class Slider;
}  // namespace engine

/// Shows a statistic on the slider beside it, and blinks when that changes.
class StatBar final : public CharacterStatDisplay {
public:
    static void Describe(engine::Type<StatBar>& type);

    void OnChanged(float amount) override;
    /// A hidden bar blinks when it is next shown.
    void Blink(engine::Color color);
    void BlinkRed() { Blink({1, 0, 0, 1}); }
    void BlinkGreen() { Blink({0, 1, 0, 1}); }

    /// Whether it tints its fill and its blinks.
    bool DoSetColor = false;
    engine::Color BarColor = engine::kWhite;
    /// The slider's value for a full statistic.
    float fillAmountPercent = 1;
    bool DoBlink = true;
    /// Has the trigger "Blink", which raises the alpha of the picture beside it.
    engine::Ref<engine::Animator> BlinkingAnimator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateDisplayValue() override;

    engine::Ref<engine::Slider> FindSlider();
    void TintFill();
    void FindBlinker();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Picture> blinkingImage;
    bool delayedBlink = false;
};

/// Shows a statistic as a whole number on the label beside it.
class StatText final : public CharacterStatDisplay {
public:
    void OnChanged(float /*amount*/) override {}

private:
    void UpdateDisplayValue() override;
};

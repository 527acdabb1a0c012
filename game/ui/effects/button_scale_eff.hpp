#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
}

/// Makes a button pulse. Once the game is paused an animator takes over, until the button is next enabled.
class ButtonScaleEff final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonScaleEff>& type);

    float scaleStartValue = kSmallest;
    float scaleEndValue = kLargest;
    /// Seconds between two changes.
    float scaleCD = 0.015f;

private:
    static constexpr float kSmallest = 1;
    static constexpr float kLargest = 1.4f;
    static constexpr float kChange = 0.01f;
    static constexpr const char* kGraph = "My/Animations/Controller/ButtonScale";

    void OnEnable() override;
    void OnStep() override;
    // A scaled wait would never end in a pause, so the time scale is watched on every frame.
    engine::Routine Pulse();

    engine::Ref<engine::Animator> animator;
    bool isAdd = true;
};

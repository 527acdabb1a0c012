#pragma once

#include "engine/ui/widget.hpp"

namespace Game::UI {

/// How an element slides and fades into place.
class PresentationConfig final : public engine::Asset {
public:
    enum class MoveAxis { X, Y };

    struct Configuration {
        static void Describe(engine::Type<Configuration>& type);

        engine::Curve alphaCurve;
        /// Progress per second.
        float animationSpeed = 0;
        MoveAxis axis = MoveAxis::X;
        /// The offset at the start, in canvas units.
        float deltaPosition = 0;
    };

    static void Describe(engine::Type<PresentationConfig>& type);

    void IncreaseAnimationProgress(float& progress, float delta) const { progress += config.animationSpeed * delta; }
    void DecreaseAnimationProgress(float& progress, float delta) const { progress -= config.animationSpeed * delta; }
    float EvaluateAnimation(float progress) const { return config.alphaCurve.At(progress); }
    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }

    Configuration config;
};

/// Plays a group's entrance whenever it is shown, in real time.
class PresentationUIComponent final : public engine::Component {
public:
    static void Describe(engine::Type<PresentationUIComponent>& type);

    void SetActivationDelay(float seconds) { m_Delay = seconds; }
    /// 0 is invisible and away, 1 is in place.
    void SetAnimationProgress(float value);

    engine::Ref<engine::Opacity> m_AnimationTarget;
    engine::Ref<PresentationConfig> m_Config;

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_AnimationProgress = 0;
    float m_Delay = 0;
};

}  // namespace Game::UI

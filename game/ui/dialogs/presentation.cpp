/*
 * Fades and slides an element in by turning progress into a curve value that sets both alpha and
 * offset. Enabling resets progress and delay, so SetActivationDelay takes effect only when called
 * after that.
 */
#include "game/ui/dialogs/presentation.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(PresentationConfig::Configuration) { FIELDS(alphaCurve, animationSpeed, axis, deltaPosition); }

DESCRIBE(PresentationConfig) { FIELDS(config); }

DESCRIBE(PresentationUIComponent) {
    FIELDS(m_AnimationTarget, m_Config);
    METHODS(SetActivationDelay, SetAnimationProgress);
}

void PresentationUIComponent::OnEnable() {
    if (!m_AnimationTarget) m_AnimationTarget = Find<Opacity>();
    m_AnimationProgress = m_Delay = 0;
    m_AnimationTarget->SetAlpha(0);
}

void PresentationUIComponent::OnFrame() {
    if (m_Delay > 0) {
        m_Delay -= Time::UnscaledDelta();
        return m_AnimationTarget->SetAlpha(0);
    }
    // Progress may stop slightly past 1, for example at 1.03; from then on the same curve value is
    // applied in every frame.
    if (m_AnimationProgress <= 1) m_Config->IncreaseAnimationProgress(m_AnimationProgress, Time::UnscaledDelta());
    SetAnimationProgress(m_Config->EvaluateAnimation(m_AnimationProgress));
}

void PresentationUIComponent::SetAnimationProgress(float value) {
    m_AnimationTarget->SetAlpha(value);
    const Vec3 axis = m_Config->Axis() == PresentationConfig::MoveAxis::X ? kRight : kUp;
    // At value 0.25 with an offset of 100 the element stands 75 from its parent's origin, which is
    // where it comes to rest.
    m_AnimationTarget->Host().SetLocalPosition(axis * ((1 - value) * m_Config->DeltaPosition()));
}

}  // namespace Game::UI

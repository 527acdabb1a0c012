/*
 * Small effects that run on unscaled time and so continue in a pause. CurveAnimation moves along a
 * curve and hands its value to Show, through which the derived classes drive a shine band or a
 * tint.
 */
#include "game/ui/effects/effect_animations.hpp"

#include "engine/ui/ui.hpp"
#include "game/ui/effects/color_effects.hpp"

using namespace engine;

DESCRIBE(BlackWhiteAmimation) {
    FIELDS(speed, targetFactor);
    METHODS(SetBlackWhite);
}

void BlackWhiteAmimation::OnEnable() { m_UIColor = Find<UIColorBlackWhite>(); }

void BlackWhiteAmimation::OnFrame() {
    // Each frame covers a share of the gap that is left, so the fade slows towards its end: at a
    // share of 0.1 it goes 0, 0.1, 0.19.
    m_UIColor->mixFactor = Lerp(m_UIColor->mixFactor, targetFactor, Time::UnscaledDelta() * speed);
}

DESCRIBE(CurveAnimation) { FIELDS(animCurve, speed); }

void CurveAnimation::OnFrame() {
    // The last key's x is taken as the curve's length: with 2, a step from 1.95 to 2.05 lands at
    // 0.05.
    t = Wrap(t + speed * Time::UnscaledDelta(), animCurve.points.empty() ? 0 : animCurve.points.back().x);
    Show(animCurve.At(t));
}

REGISTER_TYPE(ShineAnimation);

void ShineAnimation::Show(float value) { Find<UIColorShine>()->shinePositon = value; }

DESCRIBE(UIGradient) { FIELDS(m_Gradient); }

void UIGradient::Show(float value) {
    // With three colours, 0.75 gives place 1.5, halfway between the second and third. At 1 the
    // upper index is held to the last colour. The list needs at least one colour, or at throws.
    const int last = Count(m_Gradient) - 1;
    const float place = Clamp01(value) * static_cast<float>(last);
    const int below = FloorToInt(place);
    Find<Visual>()->SetTint(
        Lerp(m_Gradient.at(below), m_Gradient.at(std::min(below + 1, last)), place - static_cast<float>(below)));
}

DESCRIBE(GifAnimator::GifImage) { FIELDS(Frame, Delay); }

DESCRIBE(GifAnimator) { FIELDS(m_TargetImage, m_Images); }

Routine GifAnimator::Play() {
    // The wait between rounds lets the routine yield even when there are no images; without it the
    // loop would never end its frame.
    for (;; co_await NextFrame()) {
        // Loops over a copy, so the list may change during a wait; the next round picks the change
        // up.
        for (const GifImage& image : std::vector(m_Images)) {
            m_TargetImage->SetArt(image.Frame);
            co_await RealSeconds(image.Delay);
        }
    }
}

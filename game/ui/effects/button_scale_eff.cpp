/*
 * Changes the button's scale in small steps while the time scale is 1, then enables an animator
 * and ends. OnStep decides the direction from the current scale, and the Pulse routine applies it.
 */
#include "game/ui/effects/button_scale_eff.hpp"

#include "engine/animation/animator.hpp"

using namespace engine;

DESCRIBE(ButtonScaleEff) { FIELDS(scaleStartValue, scaleEndValue, scaleCD); }

void ButtonScaleEff::OnEnable() {
    animator = Host().FindOrAdd<Animator>();
    animator->Clock = AnimatorClock::Unscaled;
    const auto graph = Assets::TryLoad<AnimationGraph>(kGraph);
    if (!graph) Log::Error("Resources 未找到指定 AnimatorController ");
    animator->SetGraph(graph);
    animator->SetEnabled(false);
    if (scaleEndValue <= scaleStartValue) {
        Log::Error("缩放参数错误，请重新设置");
        scaleStartValue = kSmallest;
        scaleEndValue = kLargest;
    }
    // A Pulse left from an earlier enabling would step the scale alongside the new one.
    StopRoutines();
    Start(Pulse());
}

void ButtonScaleEff::OnStep() {
    const float scale = Host().LocalScale().x;
    // The direction turns only at the bounds: growing lasts until scaleEndValue is reached,
    // shrinking until scaleStartValue, and in between it is kept.
    isAdd = isAdd ? scale < scaleEndValue : scale <= scaleStartValue;
}

Routine ButtonScaleEff::Pulse() {
    while (Time::Scale() == 1) {
        Host().SetLocalScale(Host().LocalScale() + (isAdd ? kChange : -kChange));
        const float due = Time::Now() + scaleCD;
        co_await Until([due] { return Time::Now() >= due || Time::Scale() != 1; });
    }
    animator->SetEnabled(true);
}

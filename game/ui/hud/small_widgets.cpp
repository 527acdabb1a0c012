/*
 * Runs three small components: a row of stars lit up to a count, an object that hides itself when
 * a countdown ends, and a button that repeats its click while held, timed by unscaled time.
 */
#include "game/ui/hud/small_widgets.hpp"

#include "engine/ui/controls.hpp"

using namespace engine;

DESCRIBE(WinnerStarsController) { FIELDS(Stars); }

void WinnerStarsController::SetStarts(int count) {
    // A count of 2 with three stars lights the first two; 0 hides them all.
    for (int i = 0; i < Count(Stars); ++i) Stars[i]->SetActive(i < count);
}

DESCRIBE(TurnOffIn10sec) { FIELDS(timeDelay); }

void TurnOffIn10sec::OnFrame() {
    timer -= Time::Delta();
    if (timer <= 0) Host().SetActive(false);
}

namespace Game::UI {

DESCRIBE(ButtonRepeat) { FIELDS(m_repeatDelay, m_RepeatRetriggerIntervalCurve); }

void ButtonRepeat::OnPress(const PointerEvent& /*pointer*/) {
    nextClickTime = Time::UnscaledNow() + m_repeatDelay;
    repeatActivetime = 0;
}

void ButtonRepeat::OnFrame() {
    if (!nextClickTime || Time::UnscaledNow() < *nextClickTime) return;
    nextClickTime = Time::UnscaledNow() + m_RepeatRetriggerIntervalCurve.At(repeatActivetime);
    repeatActivetime += Time::UnscaledDelta();
    if (const auto button = Find<PushButton>(); button->Usable()) button->Click();
}

}  // namespace Game::UI

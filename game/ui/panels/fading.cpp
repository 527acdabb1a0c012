/*
 * Two ways to hide a group through its opacity: a gradual one driven each frame by the objects it
 * watches, and an immediate one on request.
 */
#include "game/ui/panels/fading.hpp"

using namespace engine;

namespace Game::UI {
namespace {

constexpr float kFadeOutPerSecond = 5;
constexpr float kFadeInPerSecond = 2;

}  // namespace

DESCRIBE(UIPanelHide) { FIELDS(m_AnimationTarget, m_ObservObjects); }

// A target set in the scene wins; otherwise the component's own Opacity is used.
void UIPanelHide::OnEnable() {
    if (!m_AnimationTarget) m_AnimationTarget = Find<Opacity>();
}

void UIPanelHide::OnFrame() {
    // From full alpha, fading out takes 1 / 5 = 0.2 s and fading back in 1 / 2 = 0.5 s. Unscaled
    // time keeps the fade going while the game's time stands still.
    const float rate = hide ? -kFadeOutPerSecond : kFadeInPerSecond;
    m_AnimationTarget->SetAlpha(m_AnimationTarget->Alpha() + rate * Time::UnscaledDelta());
    m_AnimationTarget->Solid = !hide;
    // Worked out after the fade step, so a change in the watched objects takes effect on the next
    // frame.
    hide = std::ranges::any_of(m_ObservObjects,
                               [](Ref<Object> observed) { return observed && observed->ActiveInScene(); });
}

DESCRIBE(UIHiderComponent) {
    FIELDS(m_CanvasGroup);
    METHODS(SetVisible);
}

void UIHiderComponent::SetVisible(bool visible) {
    m_CanvasGroup->SetAlpha(visible ? 1 : 0);
    m_CanvasGroup->Usable = visible;
}

}  // namespace Game::UI

#pragma once

#include "engine/ui/widget.hpp"

namespace Game::UI {

/// Fades a group out while any of some objects is on show, and in again afterwards.
class UIPanelHide final : public engine::Component {
public:
    static void Describe(engine::Type<UIPanelHide>& type);

    engine::Ref<engine::Opacity> m_AnimationTarget;
    std::vector<engine::Ref<engine::Object>> m_ObservObjects;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool hide = false;
};

/// Shows or hides a group at once, leaving its objects active.
class UIHiderComponent final : public engine::Component {
public:
    static void Describe(engine::Type<UIHiderComponent>& type);

    void SetVisible(bool visible);

    engine::Ref<engine::Opacity> m_CanvasGroup;
};

}  // namespace Game::UI

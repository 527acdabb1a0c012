#pragma once

#include "engine/ui/pointers.hpp"

namespace Game::GlobalComponent::Training {

/// An overlay that keeps no touch for itself: whatever presses, taps or drags it reaches the element below it too,
/// such as the on-screen controls under a hint that asks the player to use them.
class ClickableReverse final : public engine::Component,
                               public engine::PressListener,
                               public engine::DragListener,
                               public engine::PointerRelay {
public:
    static void Describe(engine::Type<ClickableReverse>& type);

    void OnPress(const engine::PointerEvent& pointer) override;
    void OnRelease(const engine::PointerEvent& pointer) override;
    void OnTap(const engine::PointerEvent& pointer) override;
    void OnLeave(const engine::PointerEvent& pointer) override;
    void OnDragStart(const engine::PointerEvent& pointer) override;
    void OnDragMove(const engine::PointerEvent& pointer) override;
    void OnDragStop(const engine::PointerEvent& pointer) override;

    /// The canvas whose elements are reached; every canvas when unset.
    engine::Ref<engine::Object> RootRaycaster;

    std::vector<engine::Ref<engine::Object>> downPressedComponents;
    engine::PointerEvent downEventData;
    std::vector<engine::Ref<engine::Object>> dragedComponents;
    engine::PointerEvent dragEventData;

private:
    void OnDisable() override;

    /// The topmost object below this one that listens at a point, or none.
    template <class Listener>
    std::vector<engine::Ref<engine::Object>> ListenersAt(engine::Vec2 point) const;
    void ReleasePresses(const engine::PointerEvent& pointer);
    void StopDrags(const engine::PointerEvent& pointer);

    /// What the last release let go of, which its tap may reach.
    std::vector<engine::Ref<engine::Object>> tappable;
};

}  // namespace Game::GlobalComponent::Training

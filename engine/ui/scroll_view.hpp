#pragma once

#include "engine/ui/box.hpp"
#include "engine/ui/pointers.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

/// Moves its content behind the content's parent, the viewport, by dragging, flinging and the wheel.
class ScrollView final : public Widget, public DragListener {
public:
    static void Describe(Type<ScrollView>& type);

    /// How far it is scrolled: 0 at the left or top, 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);
    /// Scrolls just far enough to show an element of the content.
    void Reveal(Ref<Object> element);
    /// Positive notches scroll towards the start.
    void TurnWheel(float notches);

    void OnDragStart(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragStop(const PointerEvent& pointer) override;
    void Arrange() override;

    Ref<Box> Content;
    bool Horizontal = false;

private:
    void OnFrame() override;
    void OnDisable() override { speed_ = 0; }
    int Axis() const { return Horizontal ? 0 : 1; }
    Rect View() const;
    /// The length of the content that does not fit, and how much of it has gone past the start.
    float Range() const;
    float Scrolled() const;
    void ScrollTo(float distance);
    void PlaceThumb();

    /// Stretched over the part of its parent that stands for what is in view.
    Ref<Box> thumb_;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

}  // namespace engine

#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 70;
/// The share of a fling's speed that is left after a second, and the speed in units per second at which it ends.
constexpr float kSpeedKeptPerSecond = 0.03f;
constexpr float kRestingSpeed = 5;
/// How quickly the fling speed follows the finger's, per second.
constexpr float kSpeedResponse = 20;

/// Scrolling moves the content to the left, or up.
float Sense(int axis) { return axis == 0 ? -1 : 1; }

/// How far a rectangle reaches beyond the start (left or top) of a view.
float BeyondStart(Rect area, Rect view, int axis) { return axis == 0 ? view.x - area.x : area.Max().y - view.Max().y; }

}  // namespace

DESCRIBE(ScrollView) {
    type.Field("content", &ScrollView::Content).Field("horizontal", &ScrollView::Horizontal);
    type.Field("thumb", &ScrollView::thumb_);
    PROPERTIES(Progress);
    METHODS(Reveal);
}

Rect ScrollView::View() const { return Box::AreaOf(*Content->Host().Parent()); }

float ScrollView::Range() const { return std::max((Content->Area().Size() - View().Size())[Axis()], 0.0f); }

float ScrollView::Scrolled() const { return BeyondStart(Content->AreaIn(*Content->Host().Parent()), View(), Axis()); }

void ScrollView::ScrollTo(float distance) {
    constexpr float kNegligibleUnits = 0.01f;
    const float change = Clamp(distance, 0, Range()) - Scrolled();
    if (std::abs(change) < kNegligibleUnits) return;
    Vec2 offset = Content->Offset();
    offset[Axis()] += change * Sense(Axis());
    Content->SetOffset(offset);
}

float ScrollView::Progress() const { return Fraction(0, Range(), Scrolled()); }

void ScrollView::SetProgress(float progress) {
    speed_ = 0;
    ScrollTo(progress * Range());
}

void ScrollView::Reveal(Ref<Object> element) {
    const Rect area = element->Find<Box>()->AreaIn(*Content->Host().Parent());
    const float startAligned = Scrolled() - BeyondStart(area, View(), Axis());
    const float endAligned = startAligned - (View().Size() - area.Size())[Axis()];
    speed_ = 0;
    ScrollTo(std::min(std::max(Scrolled(), endAligned), startAligned));
}

void ScrollView::TurnWheel(float notches) {
    speed_ = 0;
    ScrollTo(Scrolled() - notches * kUnitsPerNotch);
}

void ScrollView::OnDragStart(const PointerEvent& /*pointer*/) {
    dragging_ = true;
    speed_ = 0;
}

void ScrollView::OnDragMove(const PointerEvent& pointer) {
    const float distance = pointer.delta[Axis()] / Host().Scale()[Axis()] * Sense(Axis());
    draggedThisFrame_ += distance;
    ScrollTo(Scrolled() + distance);
}

void ScrollView::OnDragStop(const PointerEvent& /*pointer*/) { dragging_ = false; }

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (dragging_) {
        speed_ = Lerp(speed_, std::exchange(draggedThisFrame_, 0) / seconds, seconds * kSpeedResponse);
    } else if (std::abs(speed_) > kRestingSpeed) {
        ScrollTo(Scrolled() + speed_ * seconds);
        speed_ *= std::pow(kSpeedKeptPerSecond, seconds);
    }
}

void ScrollView::Arrange() {
    // A panel that is being scaled up from nothing has no measurable inside.
    if (!Content || Host().Scale()[Axis()] == 0) return;
    ScrollTo(Scrolled());
    if (thumb_) PlaceThumb();
}

void ScrollView::PlaceThumb() {
    thumb_->Host().SetActive(Range() > 0);
    const float inView = 1 - Fraction(0, Content->Area().Size()[Axis()], Range());
    Vec2 low(0);
    Vec2 high(1);
    low[Axis()] = (1 - inView) * (Horizontal ? Progress() : 1 - Progress());
    high[Axis()] = low[Axis()] + inView;
    thumb_->SetAnchors(low, high);
}

}  // namespace engine

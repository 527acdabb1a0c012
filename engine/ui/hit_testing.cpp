/*
 * Answers what lies under a screen point, and whether an element can be seen or pressed. The point
 * tests start from ElementsAt, which turns the drawing order of ShownVisuals around so that the
 * topmost element comes first; Reaches depends on that order. ReachablePoint first asks Shown,
 * then tries a few spots on the visible part until a press there would get through to the element.
 */
#include "engine/ui/element_walk.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointers.hpp"

namespace engine::Ui {
namespace {

/// Where an element is tried for a free spot, as shares of what shows of it.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

bool IsHit(const ShownVisual& shown, Vec2 point) {
    const Object& host = shown.visual->Host();
    if (!shown.surroundings.catchesPointers || !shown.surroundings.clip.Contains(point)) return false;
    // A scale of zero on either axis has no inverse, so the point could not be brought into local
    // space.
    if (host.Scale().x == 0 || host.Scale().y == 0) return false;
    return shown.area.Contains(host.PointToLocal({point, 0})) && shown.visual->Catches(point);
}

Rect VisiblePart(const Object& element) { return Overlap(Box::ScreenAreaOf(element), SurroundingsOf(element).clip); }

template <class Kind>
bool HasLive(const Object& element) {
    return std::ranges::any_of(element.FindAll<Kind>(),
                               [](Ref<Kind> found) { return found.template As<Component>()->Live(); });
}

/// A hit counts when it is on the element or a part of it, or on the control of which the element is a part. Relays
/// above it are looked through.
bool Reaches(Vec2 point, const Object& element) {
    // Topmost first, so the first hit that is no relay settles the answer and nothing behind it is
    // looked at.
    for (const Ref<Object>& hit : ElementsAt(point)) {
        if (hit->IsUnder(element)) return true;
        if (HasLive<PointerRelay>(*hit)) continue;
        Ref<Object> listener = hit;
        while (listener && !HasLive<PressListener>(*listener)) listener = listener->Parent();
        // A button's caption counts as reached when the hit climbs to the button. An element with
        // a press listener of its own does not, since the press would go to the control above it.
        return listener && element.IsUnder(*listener) && !element.Find<PressListener>();
    }
    return false;
}

}  // namespace

std::vector<Ref<Object>> ElementsAt(Vec2 screenPoint) {
    std::vector<Ref<Object>> hits;
    for (const ShownVisual& shown : ShownVisuals()) {
        const Ref<Object> element = shown.visual->Host();
        // Several visuals of one object that follow each other give one entry; only neighbours are
        // compared.
        if (IsHit(shown, screenPoint) && (hits.empty() || hits.back() != element)) hits.push_back(element);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool Covers(Vec2 screenPoint) { return !ElementsAt(screenPoint).empty(); }

bool Shown(const Object& element) {
    const Ref<Canvas> canvas = element.FindInParents<Canvas>();
    if (!element.ActiveInScene() || !canvas || !canvas->Live()) return false;
    const Rect visible = VisiblePart(element);
    return visible.width > 0 && visible.height > 0 && SurroundingsOf(element).tint.a > 0;
}

std::optional<Vec2> ReachablePoint(const Object& element) {
    if (!Shown(element)) return std::nullopt;
    const Rect visible = VisiblePart(element);
    for (const Vec2& probe : kProbes) {
        // The shares are of the clipped area: if 100 pixels show from x = 40, the probe at 0.2
        // lands on x = 60.
        const Vec2 point = visible.Min() + visible.Size() * probe;
        if (Reaches(point, element)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : ShownLabels()) {
        if (!label->Text().empty()) texts.push_back(label->Text());
    }
    return texts;
}

std::vector<Ref<Label>> ShownLabels() {
    std::vector<Ref<Label>> labels;
    for (const ShownVisual& shown : ShownVisuals()) {
        auto* label = dynamic_cast<Label*>(shown.visual);
        // This is the label's own tint; Shown looks at the tint that comes from its surroundings.
        if (label && label->Tint().a > 0 && Shown(label->Host())) labels.emplace_back(label);
    }
    return labels;
}

}  // namespace engine::Ui

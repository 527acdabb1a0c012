/*
 * Routes device pointers, and presses made by code, to the listeners on elements. In the pointers
 * phase the Router first ends captures whose object or pointer has gone, then follows each
 * pointer, and after that updates hovering and the wheel. A Capture lasts from press to release
 * and fixes its press and drag listeners at the start; the two may sit on different objects.
 * Ui::Press, Ui::Drag and Ui::Release use the same captures under made-up ids. Listeners may call
 * back into all this, so state is changed or copied before they are told.
 */
#include "engine/ui/pointers.hpp"

#include "engine/input/devices.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

/// How far, in canvas units, a pointer moves before a drag listener above the pressed object takes it over.
constexpr float kTakeOverUnits = 10;
/// The numbers of `Ui::Press`'s fingers begin above those of any device.
constexpr int kFirstMadeUpId = 1000;

template <class Listener>
bool Listens(const Object& object) {
    return std::ranges::any_of(object.FindAll<Listener>(),
                               [](Ref<Listener> listener) { return listener.template As<Component>()->Live(); });
}

/// The object, or the nearest one above it, that has a live listener.
template <class Listener>
Ref<Object> Nearest(Ref<Object> object) {
    while (object && !Listens<Listener>(*object)) object = object->Parent();
    // Null when nothing up to the root listens, or when there was no object to begin with.
    return object;
}

// Only the front element counts. One without listeners still blocks those behind it, because the
// search for a listener goes up its parents and not down the hits.
Ref<Object> TopElementAt(Vec2 point) {
    const std::vector<Ref<Object>> hits = Ui::ElementsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

/// The listeners that an object had when a pointer came to it. They hear its end whatever becomes of them.
template <class Listener>
class Audience {
public:
    Audience() = default;
    explicit Audience(Ref<Object> object) : object_(object) {
        if (object) listeners_ = object->FindAll<Listener>();
        std::erase_if(listeners_, [](Ref<Listener> listener) { return !listener.template As<Component>()->Live(); });
    }

    Ref<Object> Host() const { return object_; }
    // An audience that never had an object is not hidden; one whose object has been destroyed or
    // made inactive is.
    bool Hidden() const { return object_.WasSet() && !(object_ && object_->ActiveInScene()); }

    void Tell(void (Listener::*hook)(const PointerEvent&), PointerEvent event) const {
        // The list is copied and the event taken by value, because a hook may call Ui::Drag, which
        // can empty this audience and change the capture's event.
        for (const Ref<Listener> listener : std::vector(listeners_)) {
            // A listener destroyed by an earlier hook is skipped, but one that has merely stopped
            // being live is still told.
            if (listener) Guarded(listener.template As<Component>().Get(), [&] { ((*listener).*hook)(event); });
        }
    }

private:
    Ref<Object> object_;
    std::vector<Ref<Listener>> listeners_;
};

/// One pointer from its press on an element to its release.
class Capture {
public:
    Capture(int id, Vec2 position, Ref<Object> hit, Ref<Object> heldForCode)
        : event_{id, position, {}, position},
          pressed_(Nearest<PressListener>(hit)),
          dragged_(Nearest<DragListener>(hit)),
          heldForCode_(heldForCode) {}

    const PointerEvent& Event() const { return event_; }
    bool Holds(const Object& element) const { return heldForCode_.Get() == &element; }
    bool Hidden() const { return pressed_.Hidden() || dragged_.Hidden(); }

    void Press() const { pressed_.Tell(&PressListener::OnPress, event_); }

    void MoveTo(Vec2 position) {
        // A pointer that rests sends no move events.
        if (position == event_.position) return;
        event_.delta = position - event_.position;
        event_.position = position;
        // The movement that starts a drag is also reported as its first move, right after
        // OnDragStart.
        if (!dragging_ && dragged_.Host()) TryToStartDrag();
        if (dragging_) dragged_.Tell(&DragListener::OnDragMove, event_);
    }

    void Release(bool mayTap) {
        event_.delta = {};
        // Decided first, because the release may hide the element.
        const bool tapped = mayTap && pressed_.Host() && Ui::ListenerAt(event_.position) == pressed_.Host();
        // Listeners hear the release before the tap, and the end of a drag last.
        pressed_.Tell(&PressListener::OnRelease, event_);
        if (tapped) pressed_.Tell(&PressListener::OnTap, event_);
        if (dragging_) dragged_.Tell(&DragListener::OnDragStop, event_);
    }

private:
    void TryToStartDrag() {
        // A drag listener on the pressed object or a part of it starts at once, as does one with
        // nothing pressed. One further up, such as a list around a button, must wait for the
        // pointer to travel.
        if (pressed_.Host() && !dragged_.Host()->IsUnder(*pressed_.Host())) {
            // The distance is in screen pixels, so the limit is scaled: at a scale of 2 the
            // pointer must move 20.
            if (Distance(event_.position, event_.pressPosition) < kTakeOverUnits * dragged_.Host()->Scale().x) return;
            // Emptied before it is told, so the pressed object hears a single release, and with no
            // host left the end of the capture cannot count as a tap.
            std::exchange(pressed_, {}).Tell(&PressListener::OnRelease, event_);
        }
        // Set before the listeners are told, so that a move made from within OnDragStart does not
        // start the drag again.
        dragging_ = true;
        dragged_.Tell(&DragListener::OnDragStart, event_);
    }

    PointerEvent event_;
    Audience<PressListener> pressed_;
    Audience<DragListener> dragged_;
    Ref<Object> heldForCode_;
    bool dragging_ = false;
};

/// Passes the pointers of the devices, and those made up by code, to the elements.
class Router {
public:
    /// Shared, because a listener may end the very capture that is calling it.
    using CapturePtr = std::shared_ptr<Capture>;

    void Frame() {
        // A copy is walked because End removes entries from the list.
        for (const CapturePtr& capture : std::vector(captures_)) {
            const int id = capture->Event().id;
            // Made-up ids are unknown to the devices, so without the comparison every press by
            // code would end on the next frame. A capture lost this way gives no tap.
            if (capture->Hidden() || (id < kFirstMadeUpId && !Pointers::Find(id))) End(capture, false);
        }
        for (const Pointer& pointer : Pointers::All()) Follow(pointer);
        FollowHovering();
        if (Mouse::Wheel() != 0 && Pointers::Find(Pointer::kMouse)) {
            const Ref<Object> list = Nearest<ScrollView>(TopElementAt(Mouse::Position()));
            if (list) list->Find<ScrollView>()->TurnWheel(Mouse::Wheel());
        }
    }

    void Begin(int id, Vec2 position, Ref<Object> heldForCode = {}) {
        const Ref<Object> hit = TopElementAt(position);
        // A press on empty ground makes no capture, so the rest of that pointer's movement is
        // ignored even if it later crosses an element.
        if (!hit) return;
        // This copy of the pointer keeps the capture alive if a listener ends it from within
        // OnPress.
        const CapturePtr capture = captures_.emplace_back(std::make_shared<Capture>(id, position, hit, heldForCode));
        capture->Press();
    }

    void End(const CapturePtr& capture, bool mayTap) {
        // Removed first, so that a second End from within a hook finds nothing and the release is
        // told once. Callers must pass a pointer of their own, as a reference into the list would
        // not survive the erase.
        if (std::erase(captures_, capture) > 0) capture->Release(mayTap);
    }

    CapturePtr WithId(int id) const {
        return Find([&](const CapturePtr& capture) { return capture->Event().id == id; });
    }
    CapturePtr Holding(const Object& element) const {
        return Find([&](const CapturePtr& capture) { return capture->Holds(element); });
    }
    int NewId() { return nextId_++; }

private:
    template <class Test>
    CapturePtr Find(Test test) const {
        const auto found = std::ranges::find_if(captures_, test);
        return found == captures_.end() ? nullptr : *found;
    }

    void Follow(const Pointer& pointer) {
        // Press, move and release are handled in one pass, so a pointer that goes down and up
        // within a single frame still taps.
        if (pointer.pressed) Begin(pointer.id, pointer.position);
        const CapturePtr capture = WithId(pointer.id);
        if (!capture) return;
        capture->MoveTo(pointer.position);
        if (!pointer.held) End(capture, !pointer.cancelled);
    }

    void FollowHovering() {
        std::map<int, Audience<PressListener>> before = std::exchange(hovered_, {});
        for (const Pointer& pointer : Pointers::All()) {
            // The mouse hovers without a button held; other pointers do so only while they are
            // down.
            if (pointer.id != Pointer::kMouse && !pointer.held) continue;
            const Ref<Object> under = Ui::ListenerAt(pointer.position);
            // Leaves an empty audience behind, so the loop at the end tells only those whose
            // pointer was not dealt with here.
            const Audience<PressListener> last = std::exchange(before[pointer.id], {});
            // While the host stays the same the old audience is kept, so those who heard OnHover
            // are the ones who later hear OnLeave.
            hovered_[pointer.id] = last.Host() == under ? last : Audience<PressListener>(under);
            if (last.Host() == under) continue;
            last.Tell(&PressListener::OnLeave, {pointer.id, pointer.position});
            hovered_[pointer.id].Tell(&PressListener::OnHover, {pointer.id, pointer.position});
        }
        // These pointers are gone or no longer held, so the event carries just their id.
        for (const auto& [id, audience] : before) audience.Tell(&PressListener::OnLeave, {id});
    }

    std::vector<CapturePtr> captures_;
    std::map<int, Audience<PressListener>> hovered_;
    int nextId_ = kFirstMadeUpId;
};

PerRun<Router> router;

const PhaseWork kRouting(Phase::Pointers, "interface pointers", [] { router->Frame(); });

}  // namespace

Ref<Object> Ui::ListenerAt(Vec2 screenPoint) { return Nearest<PressListener>(TopElementAt(screenPoint)); }

std::optional<Vec2> Ui::PointerPosition(int id) {
    // Empty for a pointer that is not captured, even if its device reports a position.
    const auto capture = router->WithId(id);
    return capture ? std::optional(capture->Event().position) : std::nullopt;
}

bool Ui::Press(Object& element) {
    // A second press on a held element keeps the first capture and counts as success.
    if (Held(element)) return true;
    const std::optional<Vec2> point = ReachablePoint(element);
    if (point) router->Begin(router->NewId(), *point, element);
    return point.has_value();
}

// The distance counts from the press and not from the last call: 50 and then 80 ends 80 away, with
// a second delta of 30. It does nothing unless Ui::Press holds the element.
void Ui::Drag(const Object& element, Vec2 pixelsFromPress) {
    if (const auto capture = router->Holding(element))
        capture->MoveTo(capture->Event().pressPosition + pixelsFromPress);
}

void Ui::Release(const Object& element) {
    // A tap is allowed but not certain: the listener under the last position must still be the
    // pressed one.
    if (const auto capture = router->Holding(element)) router->End(capture, true);
}

bool Ui::Held(const Object& element) { return router->Holding(element) != nullptr; }

}  // namespace engine

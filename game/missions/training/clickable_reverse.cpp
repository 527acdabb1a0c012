#include "game/missions/training/clickable_reverse.hpp"

#include "engine/ui/ui.hpp"

using namespace engine;

namespace Game::GlobalComponent::Training {
namespace {

template <class Listener>
std::vector<Ref<Listener>> LiveListeners(const Object& object) {
    std::vector<Ref<Listener>> listeners = object.FindAll<Listener>();
    std::erase_if(listeners, [](Ref<Listener> listener) { return !listener.template As<Component>()->Live(); });
    return listeners;
}

/// Tells every live listener of each object, whatever the others do meanwhile.
template <class Listener>
void Tell(const std::vector<Ref<Object>>& objects, void (Listener::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (const Ref<Listener> listener : LiveListeners<Listener>(*object)) {
            if (listener) Guarded(listener.template As<Component>().Get(), [&] { ((*listener).*hook)(event); });
        }
    }
}

}  // namespace

DESCRIBE(ClickableReverse) {
    FIELDS(RootRaycaster);
    STATE(downPressedComponents, dragedComponents);
}

// Only the topmost listener is reached, and an element without a listener of its own passes the pointer to the nearest
// one above it, as without the overlay: a finger on the stick must not also turn the view through the pad beneath.
template <class Listener>
std::vector<Ref<Object>> ClickableReverse::ListenersAt(Vec2 point) const {
    for (Ref<Object> element : Ui::ElementsAt(point)) {
        if (element->IsUnder(Host()) || (RootRaycaster && !element->IsUnder(*RootRaycaster))) continue;
        while (element && LiveListeners<Listener>(*element).empty()) element = element->Parent();
        if (element && !element->IsUnder(Host())) return {element};
    }
    return {};
}

void ClickableReverse::OnPress(const PointerEvent& pointer) {
    ReleasePresses(downEventData);
    downEventData = pointer;
    downPressedComponents = ListenersAt<PressListener>(pointer.position);
    Tell(downPressedComponents, &PressListener::OnPress, pointer);
}

// The drags end with the release too, as the pointer that made them has lifted.
void ClickableReverse::OnRelease(const PointerEvent& pointer) {
    tappable = downPressedComponents;
    ReleasePresses(pointer);
    StopDrags(pointer);
}

// Only what the pointer pressed can be tapped, as without the overlay.
void ClickableReverse::OnTap(const PointerEvent& pointer) {
    std::vector<Ref<Object>> tapped = ListenersAt<PressListener>(pointer.position);
    std::erase_if(tapped,
                  [&](const Ref<Object>& object) { return std::ranges::find(tappable, object) == tappable.end(); });
    tappable.clear();
    Tell(tapped, &PressListener::OnTap, pointer);
}

void ClickableReverse::OnLeave(const PointerEvent& /*pointer*/) { ReleasePresses(downEventData); }

void ClickableReverse::OnDragStart(const PointerEvent& pointer) {
    StopDrags(dragEventData);
    dragEventData = pointer;
    dragedComponents = ListenersAt<DragListener>(pointer.pressPosition);
    Tell(dragedComponents, &DragListener::OnDragStart, pointer);
}

void ClickableReverse::OnDragMove(const PointerEvent& pointer) {
    dragEventData = pointer;
    Tell(dragedComponents, &DragListener::OnDragMove, pointer);
}

void ClickableReverse::OnDragStop(const PointerEvent& pointer) { StopDrags(pointer); }

void ClickableReverse::OnDisable() {
    ReleasePresses(downEventData);
    StopDrags(dragEventData);
}

void ClickableReverse::ReleasePresses(const PointerEvent& pointer) {
    Tell(std::exchange(downPressedComponents, {}), &PressListener::OnRelease, pointer);
}

void ClickableReverse::StopDrags(const PointerEvent& pointer) {
    Tell(std::exchange(dragedComponents, {}), &DragListener::OnDragStop, pointer);
}

}  // namespace Game::GlobalComponent::Training

/*
 * Turns the state of pairs into Begin, Continue and End callbacks. Note compares whether a pair
 * meets now with what was last told, and queues a notice for each listener on the collider's
 * object and on its body's object. Deliver then calls them in the order in which they were noted,
 * checking each just before its call, since an earlier callback may have removed or switched off
 * what it speaks of.
 */
#include "engine/physics/simulation/notices.hpp"

#include "engine/physics/simulation/motion.hpp"

namespace engine::simulation {
namespace {

// A pair stores its normals and velocity as its first collider sees them, so they change sign for
// the second. Both sides thus get the other's velocity less their own.
Collision CollisionSeenBy(const Pair& pair, const Proxy& own) {
    const Proxy& other = pair.Other(own);
    const float side = &own == pair.a ? 1 : -1;
    Collision collision{.object = other.motion ? other.motion->body.Host() : other.collider.Host(),
                        .collider = other.collider,
                        .body = other.AttachedBody(),
                        .ownCollider = own.collider,
                        .relativeVelocity = pair.relativeVelocity * side};
    // Note has already stored the new state, so a collision that ends is reported without contacts
    // or impulse.
    if (!pair.met) return collision;

    // Sorted as a copy, because the order within the pair keeps each patch together with its
    // deepest point first.
    std::vector<Touch> touches = pair.touches;
    std::ranges::stable_sort(touches, std::greater(), &Touch::impulse);
    for (const Touch& touch : touches) {
        // A swept touch that took no impulse is listed only if there is nothing stronger, so that
        // a collision known only by it still has a contact.
        if (touch.ahead && touch.impulse <= 0 && !collision.contacts.empty()) continue;
        collision.contacts.push_back({touch.point, touch.normal * side});
        collision.impulse += touch.normal * (side * (touch.impulse + touch.impulseToCome));
    }
    return collision;
}

}  // namespace

void Notices::Note(Pair& pair) {
    const bool meeting = pair.Meeting();
    // Meeting has to run before this, as it reads the old `met` to choose its range, and the
    // notices after it, as they read the new one.
    const bool metBefore = std::exchange(pair.met, meeting);
    if (!meeting && !metBefore) return;
    const Stage stage = !meeting ? Stage::End : metBefore ? Stage::Continue : Stage::Begin;
    NoteSide(pair, stage, *pair.a);
    NoteSide(pair, stage, *pair.b);
}

void Notices::NoteSide(const Pair& pair, Stage stage, const Proxy& own) {
    const auto noteListeners =
        pair.IsTrigger() ? &Notices::NoteListeners<TriggerListener> : &Notices::NoteListeners<CollisionListener>;
    const Object& host = own.collider.Host();
    (this->*noteListeners)(pair, stage, own, host);
    // A collider below its body's object reports to both objects; on the same object the listeners
    // are told once.
    if (own.motion && &own.motion->body.Host() != &host)
        (this->*noteListeners)(pair, stage, own, own.motion->body.Host());
}

template <class Listener>
void Notices::NoteListeners(const Pair& pair, Stage stage, const Proxy& own, const Object& object) {
    for (Component* component : object.FindAll(TypeOf<Listener>())) {
        Notice& notice =
            notices_.emplace_back(Notice{stage, component, own.serial, nullptr, nullptr, CollisionSeenBy(pair, own)});
        // Just one of the two listener pointers is filled, and Tell goes by which one it is.
        if constexpr (std::is_same_v<Listener, TriggerListener>) {
            notice.triggerListener = dynamic_cast<Listener*>(component);
        } else {
            notice.collisionListener = dynamic_cast<Listener*>(component);
        }
    }
}

void Notices::Deliver() {
    // Note must not run during this loop: growing the list would invalidate the notice being
    // delivered.
    for (const Notice& notice : notices_) {
        if (StillDue(notice)) Guarded(notice.receiver.Get(), [&] { Tell(notice); });
    }
    notices_.clear();
}

bool Notices::StillDue(const Notice& notice) {
    if (!notice.receiver || notice.receiver->Removed() || !notice.receiver->Host().ActiveInScene()) return false;
    if (!notice.collision.collider || !notice.collision.ownCollider) return false;
    const Proxy* own = Proxy::Of(*notice.collision.ownCollider);
    // A collider that has no proxy any more may still hear its notice, such as the end of a
    // contact. A different serial means that it was enabled anew since, and the notice belongs to
    // its earlier life.
    return !own || own->serial == notice.serial;
}

void Notices::Tell(const Notice& notice) {
    const Collision& collision = notice.collision;
    if (TriggerListener* listener = notice.triggerListener) {
        switch (notice.stage) {
            case Stage::Begin: return listener->OnTriggerBegin(*collision.collider);
            case Stage::Continue: return listener->OnTriggerContinue(*collision.collider);
            case Stage::End: return listener->OnTriggerEnd(*collision.collider);
        }
    }
    switch (notice.stage) {
        case Stage::Begin: return notice.collisionListener->OnCollisionBegin(collision);
        case Stage::Continue: return notice.collisionListener->OnCollisionContinue(collision);
        case Stage::End: return notice.collisionListener->OnCollisionEnd(collision);
    }
}

}  // namespace engine::simulation

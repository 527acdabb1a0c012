#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/physics/simulation/pair.hpp"

namespace engine::simulation {

/// The trigger and collision callbacks of one step. All are noted before any is delivered, because listeners change the
/// world.
class Notices {
public:
    void Note(Pair& pair);
    void Deliver();

private:
    enum class Stage { Begin, Continue, End };

    /// What one component is to be told.
    struct Notice {
        Stage stage;
        Ref<Component> receiver;
        /// Of the receiver's collider, to tell when that was pooled and taken again within the step.
        std::uint64_t serial;
        TriggerListener* triggerListener;
        CollisionListener* collisionListener;
        Collision collision;
    };

    void NoteSide(const Pair& pair, Stage stage, const Proxy& own);
    template <class Listener>
    void NoteListeners(const Pair& pair, Stage stage, const Proxy& own, const Object& object);
    static bool StillDue(const Notice& notice);
    static void Tell(const Notice& notice);

    std::vector<Notice> notices_;
};

}  // namespace engine::simulation

/*
 * Groups the callbacks by object and empties a group when its object returns, so an object taken
 * again starts with none.
 */
#include "game/foundation/pools/pool_event_processor.hpp"

using namespace engine;

namespace Game::GlobalComponent {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Ref<Object> poolingObject, PoolEvent callback) {
    AddOnce(beforeReturnToPoolEvent[poolingObject], callback);
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Ref<Object> poolingObject) {
    // Moving the list out first keeps the loop steady if a callback adds another for the same
    // object.
    const std::vector<PoolEvent> callbacks = std::move(beforeReturnToPoolEvent[poolingObject]);
    for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback) {
        Guarded(dynamic_cast<Component*>(callback->Owner().Target()), [&] { (*callback)(poolingObject); });
    }
    beforeReturnToPoolEvent.erase(poolingObject);
}

}  // namespace Game::GlobalComponent

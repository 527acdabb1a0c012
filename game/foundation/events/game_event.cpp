/*
 * Raises a shared event to its registered listeners, each of which runs its bound calls.
 */
#include "game/foundation/events/game_event.hpp"

using namespace engine;

namespace Game::Events {

DESCRIBE(GameEvent) { METHODS(Raise); }

DESCRIBE(GameEventListener) { FIELDS(Event, Response); }

void GameEvent::Raise() {
    // A copy is walked because an answer may register or unregister listeners; one removed
    // meanwhile is skipped, one added waits for the next raise.
    for (const auto& listener : std::vector(eventListeners.rbegin(), eventListeners.rend())) {
        if (Contains(eventListeners, listener)) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(Ref<GameEventListener> listener) { AddOnce(eventListeners, listener); }
void GameEvent::UnregisterListener(Ref<GameEventListener> listener) { RemoveFirst(eventListeners, listener); }

}  // namespace Game::Events

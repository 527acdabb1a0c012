/*
 * Notes the time whenever the engine reports an object tagged "Player" still inside the trigger;
 * other objects are at most logged.
 */
#include "game/city/spawning/fast_spawn_area.hpp"

#include "engine/physics/collider.hpp"

using namespace engine;

namespace Game::Traffic {

DESCRIBE(FastSpawnArea) {
    FIELDS(DebugLog);
    STATE(lastTimeTriggerStay);
}

void FastSpawnArea::OnTriggerContinue(Collider& other) {
    if (DebugLog) Log::Info("{}", other.Host().Name());
    if (other.Host().Tag() != "Player") return;
    if (DebugLog) Log::Info("Игрок в зоне.");
    *lastTimeTriggerStay = Time::Now();
}

}  // namespace Game::Traffic

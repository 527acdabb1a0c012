/*
 * Signals when an object with a character sensor enters the zone; a point that fires once then
 * shuts its collider, and Reset opens both latch and collider again after a delay.
 */
#include "game/missions/boss_missions/trigger_point.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/sensors/character_sensor.hpp"

using namespace engine;

namespace Game::Mission {

DESCRIBE(TriggerPoint) {
    FIELDS(m_Once);
    STATE(triggered);
    METHODS(Reset);
}

void TriggerPoint::OnEnable() { m_Collider = Find<Collider>(); }

void TriggerPoint::OnTriggerBegin(Collider& other) {
    if (!other.Find<Character::CharacterSensor>()) return;
    if (!triggered) {
        triggered = true;
        if (m_Once && m_Collider) m_Collider->SetEnabled(false);
    } else if (m_Once) {
        // The latch alone stops a repeat when no collider was found to switch off.
        return;
    }
    m_OnCharacterEnter();
}

void TriggerPoint::Reset() { After(kResetSeconds, &TriggerPoint::OnReset); }

void TriggerPoint::OnReset() {
    triggered = false;
    if (m_Collider) m_Collider->SetEnabled(true);
    m_OnTriggerReset();
}

}  // namespace Game::Mission

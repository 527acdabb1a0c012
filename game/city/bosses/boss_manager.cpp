/*
 * Prepares a mission boss for play and answers for its health. The manager hands the config to the
 * hit entity, then switches the state machine on with the mission's way points. From then on the
 * entity notes where an attacker stood and when it hit, and passes a death on to the event that
 * designers bind.
 */
#include "game/city/bosses/boss_manager.hpp"

#include "game/city/bosses/boss_body.hpp"
#include "game/city/bosses/state_controller.hpp"

using namespace engine;

namespace Game::Mission::Boss {

DESCRIBE(HitEntityConfig) { FIELDS(m_BaseHp, m_BaseHpRegen, m_BaseDefence); }

DESCRIBE(BossHitEntity) {
    FIELDS(m_DieEvent);
    STATE(m_ChaserPosition, m_LastHitTime);
    METHODS(GetHpStatus);
}

void BossHitEntity::Setup(const HitEntityConfig& config) {
    Health->Max = config.m_BaseHp;
    Health->RegenPerSecond = config.m_BaseHpRegen;
    *Defence = config.m_BaseDefence;
    // The config is written first, so that Initialization runs with this boss's own numbers.
    Initialization(true, false);
    // Setup alone subscribes and OnDisable unsubscribes, so a boss that was disabled needs Setup
    // again before its death reaches m_DieEvent.
    DiedEvent.Add(this, &BossHitEntity::CaseDieEvent);
}

void BossHitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A fall or a fire has nobody to turn to.
    if (!owner) return;
    m_ChaserPosition = owner->Host().Position();
    m_LastHitTime = Time::Now();
}

void BossHitEntity::OnStep() {
    if (!Dead) Health->DoFixedUpdate();
}

void BossHitEntity::OnDisable() { DiedEvent.Remove(this, &BossHitEntity::CaseDieEvent); }

DESCRIBE(BossManager) {
    FIELDS(m_Shooting, m_HitEntity, m_StateController, m_HitEntityConfig);
    STATE(m_WayPoints);
    METHODS(GetHpStatus);
}

void BossManager::Setup(const std::vector<MissionPoint>& wayPoints) {
    m_WayPoints = wayPoints;
    m_HitEntity->Setup(*m_HitEntityConfig);
    m_StateController->SetupAI(true, wayPoints);
}

float BossManager::GetHpStatus() const { return m_HitEntity->GetHpStatus(); }

}  // namespace Game::Mission::Boss

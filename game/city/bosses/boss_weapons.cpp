/*
 * Carries out a boss's attacks. A weapon that is ready copies its shot template and calls Init on
 * the copy with the damage multiplier and the manager; from there the shot runs by itself until
 * its lifetime ends. One kind tests its blast at once, one flies and explodes near the player or
 * at its goal, and one releases further shots in a burst. Hits on the player carry no owner.
 */
#include "game/city/bosses/boss_weapons.hpp"

#include "engine/animation/clip.hpp"
#include "engine/audio/sound.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/city/bosses/state_controller.hpp"

using namespace engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::PlayerManager;

namespace Game::Mission::Boss {

DESCRIBE(BossWeapon) {
    FIELDS(weaponAnimationClip, weaponShotClip);
    METHODS(IsReady);
}

DESCRIBE(Smash) {
    FIELDS(reloadTime, m_ShotPosition, m_ShotPrefab);
    STATE(lastShotTime);
}

bool Smash::IsReady() const { return Time::Now() > lastShotTime; }

void Smash::Shot(float damageMultiplier, Ref<BossManager> manager) {
    if (!IsReady()) return;
    // Holds the end of the reload: fired at 10 with a reload of 1, the weapon is ready again after
    // 11. It is set before the manager is checked, so a call without one spends the reload too.
    lastShotTime = Time::Now() + reloadTime;
    if (!manager) return;
    CopyOf(m_ShotPrefab, m_ShotPosition->Position(), kNoRotation)->Init(damageMultiplier, manager);
}

DESCRIBE(ShotWeapon) {}

void ShotWeapon::HurtPlayer(DamageType damageType, float damage) {
    PlayerManager::Instance()->PlayerAsTarget()->OnHit(damageType, nullptr, damage, PlayerPosition(), kZero, 0);
}

Vec3 ShotWeapon::PlayerPosition() { return PlayerInteractionsManager::Instance()->GetPlayerPosition(); }

DESCRIBE(SmashShot) { FIELDS(m_Damage, m_MaxLifeTime, m_ExplosionRadius, dmgType); }

void SmashShot::Init(float damageMultiplier, Ref<BossManager>) {
    DestroyAfterLifetime(m_MaxLifeTime);
    // Changes the shot's own damage in place, so Init must run once per copy: 100 at 1.5 gives
    // 150, and a second call would give 225.
    m_Damage *= damageMultiplier;
    // No falloff: anywhere inside the radius takes the whole blow.
    if (Distance(PlayerPosition(), Host().Position()) < m_ExplosionRadius) HurtPlayer(dmgType, m_Damage);
}

DESCRIBE(RocketShot) {
    FIELDS(m_Damage, m_FlySpeed, m_MaxLifeTime, m_ExplosionRadius, m_DetectionRadius, dmgType, m_Explotion, m_Xoffset,
           m_Yoffset, m_Zoffset);
    STATE(active, startPosition, endPosition, currentPosition, distance);
}

void RocketShot::Init(float damageMultiplier, Ref<BossManager>) {
    DestroyAfterLifetime(m_MaxLifeTime);
    m_Damage *= damageMultiplier;
    startPosition = currentPosition = Host().Position();
    endPosition = PlayerPosition();
    Host().SetRotation(Facing(endPosition - startPosition, kUp));
    distance = Distance(endPosition, startPosition);
    active = true;
}

float RocketShot::Progress() const {
    if (distance <= 0) return 1;
    // Measured on the straight path, not at the offset position, so the curves cannot disturb it.
    // With 30 metres to fly and 15 flown it is 1 - 15 / 30 = 0.5.
    return 1 - Distance(endPosition, currentPosition) / distance;
}

void RocketShot::OnStep() {
    if (!active) return;
    currentPosition = Approach(currentPosition, endPosition, Time::Step() * m_FlySpeed);
    const float t = Progress();
    Host().SetPosition(currentPosition + Vec3(m_Xoffset.At(t), m_Yoffset.At(t), m_Zoffset.At(t)));
    const bool arrived = Distance(endPosition, currentPosition) < kArrivalDistance || t >= 1;
    if (arrived || Distance(PlayerPosition(), Host().Position()) < m_DetectionRadius) Explode();
}

void RocketShot::Explode() {
    // Keeps OnStep from exploding it again; the object itself stays until its lifetime ends.
    active = false;
    if (m_Explotion) m_Explotion->SetActive(true);
    if (Distance(PlayerPosition(), Host().Position()) >= m_ExplosionRadius) return;
    const auto player = PlayerInteractionsManager::CurrentPlayer();
    // An active shield takes the hit in the player's place.
    if (player && player->powerShield && player->powerShield->powerShieldIsActive)
        player->powerShield->OnHit(dmgType, nullptr, m_Damage, PlayerPosition(), kZero, 0);
    else
        HurtPlayer(dmgType, m_Damage);
}

DESCRIBE(LaserRingShot) { FIELDS(countShot, m_MaxLifeTime, m_ShotPrefab); }

void LaserRingShot::Init(float damageMultiplier, Ref<BossManager> manager) {
    DestroyAfterLifetime(m_MaxLifeTime);
    Start(Burst(damageMultiplier, manager));
}

Routine LaserRingShot::Burst(float damageMultiplier, Ref<BossManager> manager) {
    // The manager is checked and the eyes are read anew for each shot, so the burst follows a
    // moving boss. The count is this copy's own.
    while (manager && countShot >= 1) {
        const Vec3 eyes = manager->m_StateController->eyes->Position();
        CopyOf(m_ShotPrefab, eyes, kNoRotation)->Init(damageMultiplier, manager);
        --countShot;
        co_await Seconds(kShotInterval);
    }
}

}  // namespace Game::Mission::Boss

/*
 * Turns an attack into rays, hits and effects. An attack at the crosshair casts from the camera,
 * one along a direction casts from the weapon, and one at a victim works out the direction and
 * hands over to the latter. PrepareAttack is paid once and then each bullet gets its own ray, so a
 * shotgun blast costs a single shot. ResolveBullet announces the damage through InflictDamageEvent
 * rather than applying it itself.
 */
#include "engine/physics/physics.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;
using Game::Character::TargetManager;

namespace Game::Weapons {
namespace {

/// The scatter radius of a shot at a standing player who is one sector away.
constexpr float kScatterPerSector = 1.0f / 40;

}  // namespace

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    const auto aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    // The scatter is drawn inside the loop, so the pellets of one blast spread apart.
    for (int bullet = 0; bullet < BulletsPerShot(); ++bullet) {
        Vec3 direction;
        const CastResult result =
            aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
        ResolveBullet(owner, result, direction);
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vec3 direction) {
    const auto aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    for (int bullet = 0; bullet < BulletsPerShot(); ++bullet) {
        // The offset is added before normalising, which is why length matters: an offset of 0.1
        // bends a unit direction by about 5.7 degrees, but one of length 10 by only 0.6.
        const Vec3 scattered = Normalized(direction + GetScatterVector());
        const CastResult result = aiming->ShootFromAt(owner, AimedShotOrigin(*owner), scattered, AttackDistance);
        ResolveBullet(owner, result, scattered);
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    // A call without a victim fires nothing. It clears the flag, so that later shots go back to
    // the weapon's ordinary scatter.
    if (!victim) {
        victimIsPlayer = false;
        return;
    }
    // Must be set before the attack below, because GetScatterVector reads it for each bullet.
    if (victim.As<Character::Player>()) victimIsPlayer = true;
    const Vec3 feet = victim->Host().Position();
    // With a muzzle the direction has unit length and takes the full scatter. Without one it keeps
    // the distance as its length, so the scatter weakens with range.
    Attack(owner,
           Muzzle ? Normalized(feet + victim->NPCShootVectorOffset() - ShotOrigin()) : feet - owner->Host().Position());
}

Vec3 RangedWeapon::AimedShotOrigin(const HitEntity& owner) const {
    if (Muzzle) return ShotOrigin();
    const auto aiming = TargetManager::Instance();
    return owner.Host().Position() + (aiming ? aiming->HumanoidWeaponHoldPosition : kZero);
}

Vec3 RangedWeapon::ShotOrigin() const {
    const auto aiming = TargetManager::Instance();
    // Needs a muzzle, which its callers check first. Only the player's shots are tested for an
    // obstacle between chest and barrel.
    if (!player || !aiming) return Muzzle->Position();
    const Vec3 chest = player->Host().Position() + aiming->HumanoidWeaponHoldPosition;
    return Physics::CastLine(chest, Muzzle->Position(), aiming->ShootingLayerMask) ? chest : Muzzle->Position();
}

int RangedWeapon::BulletsPerShot() const {
    return RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

void RangedWeapon::ResolveBullet(Ref<HitEntity> owner, const CastResult& result, Vec3 direction) {
    // A bullet that finds no enemy skips the damage and the hit sound, but still leaves a trace,
    // updates the last hit and raises the alarm.
    if (result.TargetType == TargetType::Enemy && result.HitEntity) {
        InflictDamageEvent(this, owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(result.HitPosition);
    }
    MakeShootTrace(direction, result.RayLength);
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    // Sent after the last hit is recorded, so handlers can read this bullet's direction and
    // position.
    AfterAttackEvent(this);
    OnShootAlarm(owner, result.HitEntity);
}

Vec3 RangedWeapon::GetScatterVector() const {
    // This comes before the player's case, so a weapon without a scatter angle is exact against
    // the player too.
    if (ScatterAngle == 0) return kZero;
    const float draw = Random().Unit();
    // Squaring the draw crowds the shots towards the centre: a draw of 0.5 gives a quarter of the
    // full radius.
    float radius = draw * draw * maxScatterRadius;
    if (player) radius *= player->stats->GetPlayerStat(Character::Stats::StatsList::ScatterBullets);
    // Replaces the radius drawn above instead of scaling it.
    if (victimIsPlayer) radius = AnatherScatteringAlgorithm();

    const float angle = Random().Between(0.0f, 2 * kPi);
    // Up and right span the plane across the barrel. Without a muzzle an owner is required.
    const Object& basis = Muzzle ? *Muzzle : WeaponOwner()->Host();
    return (basis.Up() * std::sin(angle) + basis.Right() * std::cos(angle)) * radius;
}

float RangedWeapon::AnatherScatteringAlgorithm() const {
    Character::Player& target = Character::PlayerManager::Hero();
    const Object& shooter = WeaponOwner() ? WeaponOwner()->Host() : Host();
    const float sectors =
        Distance(shooter.Position(), target.Host().Position()) / GlobalComponent::SectorManager::Instance()->SectorSize;
    // The added 1 keeps some scatter on a player who stands still. At a speed of 4 and half a
    // sector away the radius is 5 * 0.5 / 40, or 0.0625.
    return (target.MainRigidbody()->Speed() + 1) * sectors * kScatterPerSector;
}

void RangedWeapon::MakeShootTrace(Vec3 direction, float length) const {
    if (Tracer) WeaponManager::Instance()->StartTraceSfx(Muzzle ? Muzzle : Host(), Tracer, direction, length);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> owner, Ref<HitEntity> victim) const {
    // Only shots by the player alarm others, and a range of zero or less makes a silent weapon.
    if (!player || ShootAlarmRange <= 0 || !owner) return;
    EntityManager::Instance()->OverallAlarm(owner, victim, (Muzzle ? *Muzzle : Host()).Position(), ShootAlarmRange);
}

}  // namespace Game::Weapons

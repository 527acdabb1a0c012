/*
 * Redraws one pooled line per muzzle after each attack of the gun, from the muzzle to the gun's
 * last hit. OnFrame() blanks the lines when LifeTime has passed but keeps them for the next shot.
 * Only OnDisable() gives them back to the pool.
 */
#include "game/weapons/effects/laser_tracer.hpp"

#include "engine/effects/ribbons.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Weapons {

DESCRIBE(LaserTracer) { FIELDS(LaserPrefab, SegmentLength, LaserScatter, LifeTime); }

void LaserTracer::OnCreate() {
    currentRangedWeapon = Find<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Add(this, "laser", [this](Ref<Weapon> /*weapon*/) { ShootLaser(); });
}

std::vector<Ref<Object>> LaserTracer::Muzzles() const { return {currentRangedWeapon->Muzzle}; }

void LaserTracer::ShootLaser() {
    // The handler is added once, on creation, so a shot can arrive while this is not live; it must
    // not borrow lines then.
    if (!Live()) return;
    // Lines pair with muzzles by index, and the pool is asked only for those still lacking.
    const auto muzzles = Muzzles();
    while (lasers.size() < muzzles.size()) lasers.push_back(PoolManager::Instance()->GetFromPool(LaserPrefab));
    for (int i = 0; i < Count(muzzles); ++i) LineFromMuzzle(*muzzles[i], *lasers[i]);
    lastLaserTime = Time::Now();
}

void LaserTracer::LineFromMuzzle(const Object& muzzle, Line& line) const {
    const Vec3 start = muzzle.Position();
    const Vec3 hit = currentRangedWeapon->LastHitPosition;
    const Vec3 direction = Normalized(currentRangedWeapon->LastHitDirectionVector);
    const float length = hit == kZero ? kUnresolvedMetres : Distance(start, hit);

    line.Points = {start};
    // For 12 metres and segments of 5, corners fall at 5 and 10 and the line ends at 12. For
    // exactly 10 there is one corner, at 5, so the end point is not doubled.
    for (int corner = 1; corner < CeilToInt(length / SegmentLength); ++corner) {
        const float sideways = Random().Between(-LaserScatter, LaserScatter);
        const float upwards = Random().Between(-LaserScatter, LaserScatter);
        line.Points.push_back(start + direction * (static_cast<float>(corner) * SegmentLength) +
                              muzzle.Right() * sideways + muzzle.Up() * upwards);
    }
    // Added without scatter, so the line ends exactly at its full length.
    line.Points.push_back(start + direction * length);
}

void LaserTracer::OnFrame() {
    if (Time::Now() <= lastLaserTime + LifeTime) return;
    for (const auto& line : lasers) line->Points.clear();
}

void LaserTracer::OnDisable() {
    // Empties the member first, so the next shot borrows afresh instead of drawing on returned
    // lines.
    for (const auto& line : std::exchange(lasers, {})) {
        if (!line || line->Removed()) continue;
        line->Points.clear();
        PoolManager::Instance()->ReturnToPool(line);
    }
}

REGISTER_TYPE(FireEyesTracer);

std::vector<Ref<Object>> FireEyesTracer::Muzzles() const {
    // The order is fixed, so each muzzle keeps its own line from shot to shot.
    return {currentRangedWeapon->Muzzle, currentRangedWeapon.As<FireEyes>()->SecondMuzzle};
}

}  // namespace Game::Weapons

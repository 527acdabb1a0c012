/*
 * Holds back the base weapon's answer until the barrels turn fast enough. Each query below the
 * threshold adds spin, while OnStep turns the model and takes spin away once shots and queries
 * have ceased.
 */
#include "game/weapons/ranged/minigun_ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(MinigunRangedWeapon) {
    FIELDS(RotatedObject, RotationAxisY, RotateToShooting, CrankingCounter);
    STATE(currentRotateSpeed);
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    if (!RotatedObject || !RotationAxisY || currentRotateSpeed > RotateToShooting)
        return RangedWeapon::GetRangedAttackState();
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    // Keeps OnStep from slowing the barrels during the spin-up. It also starts the cooldown, so
    // the first shot comes an AttackDelay after the last of these queries.
    lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnStep() {
    if (currentRotateSpeed <= 0) return;
    const Vec3 axis = RotationAxisY ? RotationAxisY->Up() : RotatedObject->Right();
    RotatedObject->Orbit(RotatedObject->Position(), axis, currentRotateSpeed);
    // With an AttackDelay of 0.1 the barrels begin to slow after 1.1 seconds.
    if (Time::Now() > lastAttackTime + AttackDelay + kCoastSeconds)
        currentRotateSpeed -= Time::Delta() * CrankingCounter;
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

}  // namespace Game::Weapons

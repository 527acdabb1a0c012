/*
 * Drives a missile's body at a steady speed along `currentRocketDirection`. `OnEnable` looks up
 * the body and the target's collider once for the whole flight, and `OnStep` then turns the
 * missile towards an active target. When the target is gone, the last direction is held.
 */
#include "game/weapons/missiles/homing_missile.hpp"

#include "engine/physics/physics.hpp"
#include "game/weapons/aiming/target_manager.hpp"

using namespace engine;
using Game::Character::TargetManager;

namespace Code::Game::Weapons::Projectiles::HomingMissiles {

DESCRIBE(HomingMissile) { FIELDS(TargetTransform, Speed, Turn); }

void HomingMissile::OnEnable() {
    rigidbodyMissile = Find<Body>();
    currentRocketDirection = TargetManager::Instance()->GetCameraScreenPointToRay().direction;
    if (TargetTransform && TargetTransform->Tag() == "Player") TargetTransform = nullptr;
    targetCollider = TargetTransform ? TargetTransform->Find<Collider>() : nullptr;
}

void HomingMissile::OnStep() {
    if (TargetTransform && TargetTransform->ActiveInScene()) {
        // Read before the turn below, so the velocity follows the missile's nose one step late.
        currentRocketDirection = Host().Forward();
        const Vec3 aim = targetCollider ? targetCollider->WorldBounds().Center() : TargetTransform->Position();
        Host().SetRotation(TurnTowards(Host().Rotation(), Facing(aim - Host().Position()), Turn));
    } else {
        Host().SetForward(currentRocketDirection);
    }
    rigidbodyMissile->SetVelocity(currentRocketDirection * Speed);
}

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles

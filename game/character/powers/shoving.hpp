#pragma once

#include "engine/engine.hpp"

class HitEntity;

namespace Game::Enemy {
class HumanoidStatusNPC;
}

/// What the rope and the kick both do to a thing before they throw it.
namespace Game::Character::Shoving {

/// Turns the NPC against its attacker for a while.
void Provoke(Enemy::HumanoidStatusNPC& status, engine::Ref<HitEntity> attacker);
/// Releases a car's brakes, or lets a motorcycle fall over and throws its rider off.
void Loosen(engine::Object& vehicle, engine::Ref<HitEntity> attacker);
/// The object named "hips" at or above this bone, or none.
engine::Ref<engine::Object> HipsAbove(engine::Object& bone);
/// Knocks a ragdoll down again that has begun to get up.
void KeepDown(engine::Object& ragdoll);

}  // namespace Game::Character::Shoving

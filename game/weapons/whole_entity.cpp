/*
 * Casts an entity to a body part and follows its reroute; a failed cast hands back the entity as
 * given.
 */
#include "game/weapons/whole_entity.hpp"

#include "game/city/statuses/body_part_damage_reciever.hpp"

using namespace engine;

namespace Game::Weapons {

Ref<HitEntity> WholeEntity(Ref<HitEntity> entity) {
    const auto part = entity.As<Enemy::BodyPartDamageReciever>();
    return part ? Ref<HitEntity>(part->RerouteEntity) : entity;
}

}  // namespace Game::Weapons

#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace Game::Weapons {

/// The entity that a body part belongs to. Any other entity, or none, stands for itself.
engine::Ref<HitEntity> WholeEntity(engine::Ref<HitEntity> entity);

}  // namespace Game::Weapons

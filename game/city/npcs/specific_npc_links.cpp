/*
 * Registers a character's body parts, weapons and temper with the engine's type system; there is
 * no behaviour here.
 */
#include "game/city/npcs/specific_npc_links.hpp"

#include "engine/physics/collider.hpp"
#include "game/city/combat/weapon_for_smart_humanoid_npc.hpp"

namespace Game::Enemy {

DESCRIBE(SpecificNPCLinks) {
    FIELDS(Hips, Head, LeftHand, RightHand, ModelColliders, UsingWeapons, SmartActionType, SmartSprintTime);
}

}  // namespace Game::Enemy

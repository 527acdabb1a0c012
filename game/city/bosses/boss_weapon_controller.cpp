/*
 * Fills in a boss's references when it starts, keeping a status or NPC that a designer has set and
 * looking up a missing one. It also registers the first component to start as the shared instance.
 */
#include "game/city/bosses/boss_weapon_controller.hpp"

#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(BossWeaponPlaceholder) { FIELDS(weapons); }

DESCRIBE(BossWeaponController) {
    FIELDS(NpcLinks, humanoidStatusNpc, humanoidNpc, bossStatus, weapons, bossWeaponPlaceholder, weaponController);
    STATE(currentHealth, instance);
}

void BossWeaponController::OnStart() {
    if (!*instance) *instance = this;
    if (!humanoidStatusNpc) humanoidStatusNpc = Find<HumanoidStatusNPC>();
    if (!humanoidNpc) humanoidNpc = Find<HumanoidNPC>();
    if (humanoidStatusNpc) currentHealth = humanoidStatusNpc->Health->Current;
    // Unlike the two above, this is looked up at each start and replaces a reference that was set
    // before.
    weaponController = FindInChildren<SmartHumanoidWeaponController>(Inactive::Include);
}

}  // namespace Game::Enemy

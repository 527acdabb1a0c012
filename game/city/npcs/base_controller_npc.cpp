/*
 * Ties a controller to the character it steers, and lets go of it again.
 */
#include "game/city/npcs/base_controller_npc.hpp"

#include "engine/animation/animator.hpp"
#include "game/city/npcs/base_npc.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(BaseControllerNPC) {
    FIELDS(AnimatorWithController);
    STATE(CurrentControlledNpc);
    GETTERS(IsInited);
}

void BaseControllerNPC::Init(Ref<BaseNPC> controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    // Without an animator of its own, the controller leaves the character's current graph in
    // place.
    if (AnimatorWithController) controlledNPC->NPCAnimator->SetGraph(AnimatorWithController->Graph());
}

// An override that still needs the character must use it before calling this.
void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

}  // namespace Game::Enemy

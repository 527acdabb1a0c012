/*
 * Runs a character through whichever controller is in charge. Init takes up the quiet kind and an
 * alarm swaps in the smart one, with the old controller going back to its pool before the next is
 * drawn. A slow update meanwhile watches the character's position and gives the whole character
 * back to the pool once it stands outside the active sectors.
 */
#include "game/city/npcs/base_npc.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/body.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"

using namespace engine;

namespace Game::Enemy {

using GlobalComponent::PoolManager;

DESCRIBE(BaseNPC::NPCControllerLink) { FIELDS(ControllerType, Controller); }

DESCRIBE(BaseNPC) {
    FIELDS(Controllers, QuietControllerType, NPCRigidbody, NPCAnimator, RootModel, SpecificNpcLinks, StatusNpc,
           NPCPhrases, WaterSensor);
    GETTERS(CurrentControllerType, CurrentController);
    METHODS(OnAlarm, ChangeController, TryTalk);
}

DESCRIBE(HumanoidNPC) { METHODS(Smash); }
DESCRIBE(BossNPC) { METHODS(Smash); }

void BaseNPC::OnCreate() {
    if (!WaterSensor) WaterSensor = FindInChildren<Character::WaterSensor>();
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    // The sector is not asked about until this has run out, so a character just taken from the
    // pool is not sent straight back.
    toCheckSectorTimer = ToCheckSectorTime;
    slowUpdateProc.Restart();
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType type) {
    // Asking for the running kind changes nothing: its Init is not called a second time.
    if (type == currentControllerType) return currentNpcController;
    DeInitCurrentController();
    const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
    // The old controller has already been given back, so after this throw the character has none
    // and its type reads None.
    if (link == Controllers.end())
        throw Error("Controller type '{}' for NPC {} not assigned!", EnumName(type), Host().Name());

    currentNpcController = PoolManager::Instance()->GetFromPool(link->Controller, Host().Position(), Host().Rotation());
    currentNpcController->Host().SetParent(Host());
    // During this call the new controller is already the current one, but CurrentControllerType
    // still gives None.
    currentNpcController->Init(this);
    currentControllerType = type;
    return currentNpcController;
}

void BaseNPC::DeInitCurrentController() {
    if (!currentNpcController) return;
    // Comes before the return to the pool, so that the controller can detach from the character
    // while it still belongs to it.
    currentNpcController->DeInit();
    PoolManager::Instance()->ReturnToPool(currentNpcController);
    currentNpcController = nullptr;
    // Without this reset, the next request for the same kind would take the early return in
    // ChangeController and give a null controller.
    currentControllerType = NPCControllerType::None;
}

Ref<SmartHumanoidController> BaseNPC::SmartController() const {
    return currentNpcController.As<SmartHumanoidController>();
}

Ref<SmartHumanoidController> BaseNPC::BecomeSmart() {
    ChangeController(NPCControllerType::Smart);
    return SmartController();
}

void BaseNPC::OnAlarm(Ref<HitEntity> disturber) {
    if (FactionsManager::Instance()->GetRelations(disturber->Faction, StatusNpc->Faction) == Relations::Friendly)
        return;
    // The change of controller stands even when this is null; there is then just no target to add.
    if (const auto smart = BecomeSmart()) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) const {
    if (NPCPhrases) NPCPhrases->TalkPhraseOfType(type);
}

void BaseNPC::CheckSector() {
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (!GlobalComponent::SectorManager::Instance()->IsInActiveSector(Host().Position())) {
        PoolManager::Instance()->ReturnToPool(this);
    }
}

void BaseNPC::SmashWithController() {
    // An animation event that arrives under another kind of controller, or none, has no effect.
    if (const auto smart = SmartController()) smart->AnimationController->Smash(StatusNpc, {Host()});
}

}  // namespace Game::Enemy

/*
 * Keeps one pooled object at a fixed point by looking at it on a timer. CheckState sends a strayed
 * object back to the pool and spawns another, and the event hooked in SpawnHere is what clears
 * controlledObject on a return. CanSpawn gates both steps.
 */
#include "game/missions/training/training_object_respawner.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;
using Game::Enemy::BaseNPC;
using Game::GlobalComponent::PoolManager;

DESCRIBE(TrainingObjectRespawner) {
    FIELDS(maxDistance, MaxNumberForSpawn, offset, radius, CheckSeconds);
    STATE(positionForSpawn, curSpawnNumber);
}

// The spawn point is worked out once: a host at (5, 0, 5) with the default offset gives (5, 1, 5),
// and later moves of the host do not shift it. The base set-up, held back by the empty OnCreate,
// runs here, and setUp opens OnEnable.
void TrainingObjectRespawner::OnStart() {
    positionForSpawn = Host().Position() + offset;
    Every(CheckSeconds, CheckSeconds, &TrainingObjectRespawner::CheckState);
    if (!setUp) ObjectRespawner::OnCreate();
    setUp = true;
}

void TrainingObjectRespawner::OnEnable() {
    if (!setUp) return;
    if (CanSpawn() && !controlledObject) SpawnHere();
}

bool TrainingObjectRespawner::CanSpawn() const {
    if (MaxNumberForSpawn > 0 && curSpawnNumber >= MaxNumberForSpawn) return false;
    // Solid colliders of the object itself count too, so CheckState goes no further while it
    // stands in place.
    if (!Physics::InSphere(positionForSpawn, radius, LayerMask::All(), Triggers::Skip).empty()) return false;
    return Time::Now() - lostControllTime > RespawnTime;
}

void TrainingObjectRespawner::CheckState() {
    if (!CanSpawn()) return;
    // At the default of 10, an object 9.9 away stays and one 10 away goes. If the return clears
    // controlledObject at once, the replacement comes in this same look, without waiting out
    // RespawnTime, as CanSpawn was asked beforehand.
    if (controlledObject && Distance(controlledObject->Position(), positionForSpawn) >= maxDistance)
        PoolManager::Instance()->ReturnToPool(controlledObject);
    if (!controlledObject) SpawnHere();
}

void TrainingObjectRespawner::SpawnHere() {
    const auto pools = PoolManager::Instance();
    controlledObject = pools->GetFromPool(ObjectPrefab, positionForSpawn, Host().Rotation());
    ++curSpawnNumber;
    SetUpNpc();
    pools->AddBeforeReturnEvent(controlledObject, {this, "lost", [this](Ref<Object>) {
                                                       lostControllTime = Time::Now();
                                                       controlledObject = nullptr;
                                                   }});
    controlledObject->SetParent(Host().Parent());
    // Activated last, once its controller, return event and parent are settled.
    controlledObject->SetActive(true);
}

void TrainingObjectRespawner::SetUpNpc() const {
    const auto npc = controlledObject->Find<BaseNPC>();
    if (!npc) return;
    using enum BaseNPC::NPCControllerType;
    npc->QuietControllerType = Simple;
    // The smart controller is looked up after this change, and without one the remaining settings
    // are skipped.
    npc->ChangeController(SpawnGuardNpc ? Smart : Simple);
    const auto mind = npc->SmartController();
    if (!mind) return;
    if (!SpawnGuardNpc) mind->InitBackToDummyLogic();
    mind->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
}

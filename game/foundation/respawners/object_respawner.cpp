/*
 * Takes a copy of ObjectPrefab from the pool and, once that has been used up, lets RespawnTime
 * pass before taking another. The check is made in OnEnable, so the end of the wait brings nothing
 * by itself; the respawner has to be enabled again. Spawn leaves a callback with the pool for the
 * object's return, where WasUsedUp decides whether a wait begins. An object that goes back unused
 * starts none.
 */
#include "game/foundation/respawners/object_respawner.hpp"

#include "game/character/damage/entity_manager.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/foundation/pickups/pick_up.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/foundation/pickups/pickup_kinds.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using Game::Enemy::BaseNPC;

DESCRIBE(ObjectRespawner) {
    FIELDS(ObjectPrefab, ObjectType, RespawnTime, SpawnGuardNpc, SpawnManiacNpc, SpawnWalkingNpc, DebugVal);
    STATE(controlledObject, isTaken);
}

REGISTER_TYPE(ControlableObjectRespawner);

void ObjectRespawner::OnCreate() {
    // A child is only a placeholder that shows the designer what will stand here.
    if (Host().ChildCount() > 0) Host().Child(0)->DestroyNow();
    // Minus infinity lets the first OnEnable spawn at once, whatever RespawnTime is.
    lostControllTime = -kInfinity;
    if (ObjectPrefab && ObjectPrefab->Find<CollectionPickup>()) {
        // The prefab overrides the configured type, because OnEnable handles collection items
        // differently.
        ObjectType = RespawnedObjectType::CollectionItem;
        if (DebugVal) Log::Info("isTaken = {}", isTaken);
    }
}

void ObjectRespawner::OnEnable() {
    // An object used up at 100 with a RespawnTime of 60 can be replaced from 160 on; enabling at
    // 150 spawns nothing.
    if (!controlledObject && Time::Now() >= lostControllTime + RespawnTime) {
        // A taken item stays away, and this return also skips the report to the collection manager
        // below.
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        Spawn();
    }
    // This also covers an object still held from an earlier enabling, which is switched on again
    // instead of being replaced.
    if (controlledObject) {
        controlledObject->SetParent(Host().Parent());
        controlledObject->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem) {
        if (const auto collections = CollectionPickUpsManager::Instance())
            collections->OnPickupCreate(this, controlledObject);
    }
    if (DebugVal) {
        Log::Info("controlledObject = {}", controlledObject ? controlledObject->Name() : "none");
        Log::Info("respawner = {}", Host().Name());
    }
}

void ObjectRespawner::Spawn() {
    const auto pools = PoolManager::Instance();
    controlledObject = pools->GetFromPool(ObjectPrefab, Host().Position(), Host().Rotation());
    // Pooled pickups are used again, so a mark from an earlier use has to go, or WasUsedUp could
    // count this one as taken.
    if (const auto pickUp = controlledObject->Find<PickUp>()) PickUpManager::Instance()->MarkUntaken(pickUp);
    if (ObjectType == RespawnedObjectType::Entity) SetUpNpc();
    // WasUsedUp examines controlledObject, so the reference is cleared only after that check.
    pools->AddBeforeReturnEvent(controlledObject, {this, "lost", [this](Ref<Object>) {
                                                       if (WasUsedUp()) lostControllTime = Time::Now();
                                                       controlledObject = nullptr;
                                                   }});
}

void ObjectRespawner::SetUpNpc() const {
    const auto npc = controlledObject->Find<BaseNPC>();
    if (!npc) return;
    using enum BaseNPC::NPCControllerType;
    // Set before the controller changes, because an NPC that is no guard starts with this type.
    npc->QuietControllerType = SpawnWalkingNpc ? Pedestrian : Simple;
    npc->ChangeController(SpawnGuardNpc ? Smart : npc->QuietControllerType);
    const auto mind = npc->SmartController();
    if (!mind) return;
    if (!SpawnGuardNpc) mind->InitBackToDummyLogic();
    mind->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
}

// Entities count as used up when killed, and every other type is judged as a pickup.
bool ObjectRespawner::WasUsedUp() const {
    if (ObjectType != RespawnedObjectType::Entity)
        return PickUpManager::Instance()->PickupWasTaked(controlledObject->Find<PickUp>());
    return EntityManager::Instance()->EntityWasKilled(controlledObject->FindInChildren<HitEntity>());
}

void ControlableObjectRespawner::SetNewObject(Ref<Object> newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    // Returning the old object sets off the callback from Spawn, which may write lostControllTime.
    // The reset below must therefore come afterwards, or the new object could have to wait.
    if (instantReturn) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    // None keeps the current type.
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    lostControllTime = -kInfinity;
    // Called by hand so that the new object need not wait for the next enabling. If the old object
    // is still held, it is only switched on again, and the new prefab is used at a later spawn.
    if (Live()) OnEnable();
}

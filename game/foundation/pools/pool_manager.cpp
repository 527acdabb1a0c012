/*
 * Keeps one pool per prefab name and lends out its copies. A take creates the pool when needed,
 * moves a vacant copy to the caller's position, records it in itemsInUse and then wakes it. A
 * return runs the callbacks and clean-up, and parks the copy under the pool's wrapper. That record
 * is what ties an object to its pool, so returns, delays and callbacks all look there first.
 * Taking the last vacant copy queues a request, which ServeFirstRequest fills one copy per call.
 */
#include "game/foundation/pools/pool_manager.hpp"

#include "engine/ui/box.hpp"
#include "game/foundation/services/game_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

constexpr int kRefillCount = 3;

// An object with a Box keeps its local placement under the new parent, others their world
// placement; the position is then set to zero for both.
void Park(Object& object, Ref<Object> wrapper) {
    object.SetParent(wrapper, object.Find<Box>() ? Keep::Local : Keep::World);
    object.SetPosition(kZero);
}

}  // namespace

DESCRIBE(PoolManager) {
    FIELDS(IsDebug);
    STATE(DebugArray, TotalItemsCount, ItemInUseCount);
    type.Method(
        "GetFromPool",
        +[](PoolManager& self, Ref<Object> prefab, Vec3 position) { return self.GetFromPool(prefab, position); });
    type.Method(
        "ReturnToPool", +[](PoolManager& self, Ref<Object> object) { return self.ReturnToPool(object); });
}

void PoolManager::OnCreate() { Service<PoolManager>::RegisterFirst(this); }

void PoolManager::OnStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(ObjectOrComponent prefab, int initialCount) {
    const std::string& name = prefab->Name();
    // The name is the key, so two prefabs with the same name share the first one's pool, and
    // initialCount counts only on the call that creates it.
    if (poolConfigsByName.contains(name)) return;
    // This refuses a copy passed in place of its prefab, which would otherwise found a pool of its
    // own.
    if (name.find("(Clone)") != name.npos) throw Error("Prefab based objects are only allowed");

    PoolConfig& pool = poolConfigsByName[name];
    pool.Prefab = prefab;
    pool.InitialCount = initialCount;
    pool.Wrapper = Object::Create(name + "_Pool", Host());
    pool.Wrapper->SetPosition(kZero);
    for (int i = 0; i < initialCount; ++i) CreateObject(pool);
}

void PoolManager::CreateObject(PoolConfig& pool) {
    const Ref<Object> object = pool.Prefab->Copy();
    Park(*object, pool.Wrapper);
    object->SetActive(false);
    pool.VacantObjects.push_back(object);
    ++TotalItemsCount;
}

bool PoolManager::FillOne(PoolConfig& pool) {
    // Destroyed objects still count as in use, so they are cleared out before the pool is judged
    // full.
    if (pool.ItemsInUse >= pool.MaximumCount) ForgetDestroyed(pool);
    if (pool.ItemsInUse >= pool.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", pool.Prefab->Name(),
                     pool.MaximumCount);
    }
    // Vacant copies count towards the maximum too: with a maximum of 10, 7 in use and 3 vacant,
    // nothing is made.
    if (pool.ItemsInUse + Count(pool.VacantObjects) >= pool.MaximumCount) return false;
    CreateObject(pool);
    return true;
}

// An object in use can be destroyed with whatever it was attached to; its place in the pool is then free again.
void PoolManager::ForgetDestroyed(PoolConfig& pool) {
    std::vector<ObjectRef> gone;
    // The keys are gathered first, because erasing from the map while walking it would break the
    // loop. A destroyed object's reference tests false but still serves as its key.
    for (const auto& [object, use] : itemsInUse) {
        if (!object && use.pool == &pool) gone.push_back(object);
    }
    for (const ObjectRef& object : gone) itemsInUse.erase(object);
    pool.ItemsInUse -= Count(gone);
    ItemInUseCount -= Count(gone);
}

void PoolManager::ServeFirstRequest() {
    // Requests pile up during a rush. Serving them once the pool has plenty again would grow it for minutes.
    while (!fillRequests.empty() && Count(fillRequests.front().Config->VacantObjects) >= kRefillCount)
        fillRequests.pop_front();
    if (fillRequests.empty() || !FillOne(*fillRequests.front().Config)) return;
    // A request stays at the front until its three copies are made, or until the loop above finds
    // enough vacant ones.
    if (--fillRequests.front().ToFillCount <= 0) fillRequests.pop_front();
}

Ref<Object> PoolManager::GetFromPool(ObjectRef prefab, Vec3 position, Quat rotation) {
    // This does nothing once the pool exists, so callers need not prepare it.
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab->Name(), position, rotation);
}

Ref<Object> PoolManager::GetFromPoolNotInitable(const std::string& poolName, Vec3 position, Quat rotation) {
    PoolConfig* pool = poolConfigsByName.Find(poolName);
    if (pool)
        std::erase_if(pool->VacantObjects, [](const ObjectRef& object) { return !object || object->Destroyed(); });
    // An empty pool is grown by one on the spot. The throw covers an unknown name and also a known
    // pool that has reached its maximum.
    if (!pool || (pool->VacantObjects.empty() && !FillOne(*pool))) throw Error("No such pool named {}", poolName);

    // Copies come from the back, so the one returned last is used again first.
    const ObjectRef object = pool->VacantObjects.back();
    pool->VacantObjects.pop_back();
    object->SetParent({}, Keep::Local);
    object->SetPose(position, rotation);
    // The record is made before the object wakes, so its Init can already call
    // AddBeforeReturnEvent or ReturnToPoolWithDelay, which refuse an object that is not in use.
    itemsInUse[object] = {pool, Time::SinceSceneLoad()};
    if (pool->VacantObjects.empty()) fillRequests.push_back({pool, kRefillCount});
    ++pool->ItemsInUse;
    ++ItemInUseCount;

    object->SetActive(true);
    for (const auto& initable : object->FindAll<IInitable>()) initable->Init();
    return object;
}

bool PoolManager::ReturnToPool(ObjectOrComponent object) {
    if (!object) return false;
    Use* use = itemsInUse.Find(object);
    // A copy already parked is under this host and counts as returned. False tells the caller that
    // the object is not the pools' to keep, and PickUp destroys its object on that answer.
    if (!use) return object->IsUnder(Host());
    // Its own callbacks and hooks may ask for the return again.
    if (std::exchange(use->returning, true)) return true;

    PoolConfig& pool = *use->pool;
    // The callbacks run while the object is still active and in its place; DeInit runs after it
    // has been switched off.
    eventProcessor.InvokeBeforeReturnToPoolEvents(object);
    object->SetActive(false);
    --pool.ItemsInUse;
    for (const auto& initable : object->FindAll<IInitable>())
        Guarded(initable.As<Component>().Get(), [&] { initable->DeInit(); });
    // The entry goes only after the clean-up, so that a repeated return meanwhile meets the
    // returning mark. The object becomes vacant after that, and cannot be handed out half cleaned.
    itemsInUse.erase(object);
    pool.VacantObjects.push_back(object);
    Park(*object, pool.Wrapper);
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(ObjectOrComponent object, float seconds) {
    if (!object || !itemsInUse.contains(object)) return false;
    // The routine is started only on an active host; the result says that the object was in use,
    // not that a return is under way.
    if (Host().ActiveInScene()) Start(ReturnLater(object, seconds));
    return true;
}

Routine PoolManager::ReturnLater(ObjectRef object, float seconds) {
    co_await Seconds(seconds);
    ReturnToPool(object);
}

bool PoolManager::AddBeforeReturnEvent(ObjectOrComponent object, PoolEventProcessor::PoolEvent callback) {
    // A callback for an object that is not in use is dropped, since there is no coming return for
    // it to serve.
    if (!object || !itemsInUse.contains(object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(object, std::move(callback));
    return true;
}

Ref<Object> PoolManager::PrefabOf(ObjectOrComponent object) const {
    const Use* use = itemsInUse.Find(object);
    // The prefab is known only while the object is in use; a parked copy gives null.
    return use ? use->pool->Prefab : nullptr;
}

bool PoolManager::IsExhausted(ObjectOrComponent prefab) const {
    const PoolConfig* pool = GetConfig(prefab);
    // A prefab without a pool is not exhausted, as its first take creates one.
    return pool && pool->VacantObjects.empty() && pool->ItemsInUse >= pool->MaximumCount;
}

void PoolManager::ListItemsInUse() {
    if (!IsDebug) return;
    DebugArray.clear();
    std::string listing;
    for (const auto& [object, use] : itemsInUse) {
        // An entry can outlive its object until ForgetDestroyed clears it, and such an object has
        // no name to list.
        if (!object) continue;
        DebugArray.push_back(object);
        listing += fmt::format("{} {}\n", ToText(use.takeTime), object->Name());
    }
    if (*Managers::GameManager::ShowDebugs) Log::Info("{}", listing);
}

}  // namespace Game::GlobalComponent

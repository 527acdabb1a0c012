#pragma once

#include "game/foundation/pools/initable.hpp"
#include "game/foundation/pools/pool_event_processor.hpp"
#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::GlobalComponent {

/// An object, or a component whose object is meant.
struct ObjectOrComponent : engine::Ref<engine::Object> {
    ObjectOrComponent(engine::Object& object) : Ref(object) {}
    ObjectOrComponent(engine::Ref<engine::Object> object) : Ref(object) {}
    ObjectOrComponent(const engine::Component* component) : Ref(component ? &component->Host() : nullptr) {}
    template <std::derived_from<engine::Component> T>
    ObjectOrComponent(engine::Ref<T> component) : ObjectOrComponent(component.Get()) {}
};

/// The scene's object pools, one for each template name. They grow on demand and never shrink.
class PoolManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// One pool.
    struct PoolConfig {
        ObjectRef Prefab;
        int InitialCount = 2;
        int MaximumCount = 100;
        /// The parent of the vacant objects.
        ObjectRef Wrapper;
        int ItemsInUse = 0;
        /// The one returned last is taken first.
        std::vector<ObjectRef> VacantObjects;
    };

    static void Describe(engine::Type<PoolManager>& type);
    static engine::Ref<PoolManager> Instance() { return Service<PoolManager>::Required(); }

    /// Does nothing when the pool exists already.
    void InitPoolingPrefab(ObjectOrComponent prefab, int initialCount = 2);

    /// Throws when the pool is at its maximum.
    ObjectRef GetFromPool(ObjectRef prefab, engine::Vec3 position = {}, engine::Quat rotation = {});
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> GetFromPool(engine::Ref<T> prefab, engine::Vec3 position = {}, engine::Quat rotation = {}) {
        return GetFromPool<T>(ObjectRef(prefab->Host()), position, rotation);
    }
    template <class T>
    engine::Ref<T> GetFromPool(ObjectRef prefab, engine::Vec3 position = {}, engine::Quat rotation = {}) {
        return GetFromPool(prefab, position, rotation)->template Find<T>();
    }
    /// Takes from a pool that must exist already.
    ObjectRef GetFromPoolNotInitable(const std::string& poolName, engine::Vec3 position, engine::Quat rotation);

    /// For an object that is not in use, only tells whether it lies in a pool.
    bool ReturnToPool(ObjectOrComponent object);
    /// Returns the object even if it was returned and taken again in the meantime.
    bool ReturnToPoolWithDelay(ObjectOrComponent object, float seconds);
    /// `callback` is `{owner, tag, [](Ref<Object> returning) { ... }}`. False for an object that is not in use.
    bool AddBeforeReturnEvent(ObjectOrComponent object, PoolEventProcessor::PoolEvent callback);

    /// None for an object that is not in use.
    ObjectRef PrefabOf(ObjectOrComponent object) const;
    const PoolConfig* GetConfig(const std::string& poolName) const { return poolConfigsByName.Find(poolName); }
    const PoolConfig* GetConfig(ObjectOrComponent prefab) const { return GetConfig(prefab->Name()); }
    /// Whether taking from this template's pool would fail.
    bool IsExhausted(ObjectOrComponent prefab) const;

    /// The `T` of each object in use that has one, in the order they were taken.
    template <class T>
    std::vector<engine::Ref<T>> GetItemInUse(int most) const {
        std::vector<engine::Ref<T>> found;
        for (const auto& [object, use] : itemsInUse) {
            if (engine::Count(found) == most) break;
            if (const auto component = object ? object->template Find<T>() : nullptr) found.push_back(component);
        }
        return found;
    }

    bool IsDebug = false;
    std::vector<ObjectRef> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

private:
    struct Use {
        PoolConfig* pool = nullptr;
        float takeTime = 0;
        bool returning = false;
    };

    struct PoolFillRequest {
        PoolConfig* Config;
        int ToFillCount;
    };

    static constexpr float kListingSeconds = 10;
    static constexpr float kRefillSeconds = 0.6f;

    void OnCreate() override;
    void OnStep() override;

    void CreateObject(PoolConfig& pool);
    bool FillOne(PoolConfig& pool);
    void ForgetDestroyed(PoolConfig& pool);
    void ServeFirstRequest();
    void ListItemsInUse();
    engine::Routine ReturnLater(ObjectRef object, float seconds);

    engine::OrderedMap<std::string, PoolConfig> poolConfigsByName;
    engine::OrderedMap<ObjectRef, Use> itemsInUse;
    std::deque<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc{[this] { ListItemsInUse(); }, kListingSeconds};
    SlowUpdateProc autoFillUpdateProc{[this] { ServeFirstRequest(); }, kRefillSeconds};
};

}  // namespace Game::GlobalComponent

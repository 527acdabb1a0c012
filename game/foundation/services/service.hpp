#pragma once

#include "engine/engine.hpp"

/// The one instance of a scene's manager, behind its `Instance`. The slot is free again once that is destroyed.
template <class T>
class Service {
public:
    static void Register(engine::Ref<T> manager) { *instance = manager; }

    /// Registers `manager` unless another is, and tells whether it is the registered one.
    static bool RegisterFirst(engine::Ref<T> manager) {
        if (!*instance) Register(manager);
        return *instance == manager;
    }

    /// The registered manager, or none.
    static engine::Ref<T> Registered() { return *instance; }

    /// Frees the slot if `manager` holds it.
    static void Unregister(engine::Ref<T> manager) {
        if (*instance == manager) *instance = nullptr;
    }

    /// Fails with "<class> is not initialized" when none is registered.
    static engine::Ref<T> Required() {
        if (!*instance) throw engine::Error("{} is not initialized", engine::TypeOf<T>().Name());
        return *instance;
    }

    /// Fails with `message` when none is registered.
    static engine::Ref<T> Required(const std::string& message) {
        if (!*instance) throw engine::Error(message);
        return *instance;
    }

    /// Searches the loaded scenes while none is registered, hidden objects too when asked; may be none.
    static engine::Ref<T> Found(engine::Inactive inactive = engine::Inactive::Skip) {
        if (!*instance) Register(engine::Scenes::Find<T>(inactive));
        return *instance;
    }

private:
    static inline engine::PerRun<engine::Ref<T>> instance;
};

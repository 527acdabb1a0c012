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

    /// Fails with "<class> is not initialized" when none is registered.
    static engine::Ref<T> Required() {
        if (!*instance) throw engine::Error("{} is not initialized", engine::TypeOf<T>().Name());
        return *instance;
    }

    /// Searches the loaded scenes while none is registered; may be none.
    static engine::Ref<T> Found() {
        if (!*instance) Register(engine::Scenes::Find<T>());
        return *instance;
    }

private:
    static inline engine::PerRun<engine::Ref<T>> instance;
};

#pragma once

#include "engine/engine.hpp"

/// A record that wants a call in every frame.
class IUpdateWaiter {
public:
    virtual ~IUpdateWaiter() = default;
    virtual void UpdateWaiter() = 0;
};

/// The waiters that the quest hub ticks.
class Updater {
public:
    using Waiter = engine::Ref<IUpdateWaiter>;

    static void AddWaiting(Waiter waiter);
    static void RemoveWaiting(Waiter waiter);
    static void Update();
    static void Clear();

private:
    static inline engine::PerRun<std::vector<Waiter>> allWaitings;
    static inline engine::PerRun<std::vector<Waiter>> forDelete;
};

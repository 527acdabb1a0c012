#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent {

/// Keeps the callbacks that run just before a pooled object goes back. Each serves one return.
class PoolEventProcessor {
public:
    using PoolEvent = engine::Listener<engine::Ref<engine::Object>>;

    /// A callback with the same owner and tag as an earlier one is ignored.
    void AddBeforeReturnToPoolEvent(engine::Ref<engine::Object> poolingObject, PoolEvent callback);
    /// The newest first; one that fails is logged.
    void InvokeBeforeReturnToPoolEvents(engine::Ref<engine::Object> poolingObject);

private:
    std::unordered_map<engine::Ref<engine::Object>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace Game::GlobalComponent

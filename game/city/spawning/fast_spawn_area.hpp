#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Traffic {

/// A trigger that notes when the player was last inside it.
class FastSpawnArea final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<FastSpawnArea>& type);
    /// The whole city counts as such an area.
    static bool PlayerInArea() { return true; }

    bool DebugLog = false;

private:
    static inline engine::PerRun<float> lastTimeTriggerStay;

    void OnTriggerContinue(engine::Collider& other) override;
};

}  // namespace Game::Traffic

#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Character {

/// The trigger round the hero that notices talkers, vehicles and metro stations.
class CharacterSensor final : public engine::Component, public engine::TriggerListener {
private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerContinue(engine::Collider& other) override;
};

/// Marks the hero's collider for the points of quests.
class CharacterSource final : public engine::Component {};

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

/// What a character does about an enemy: run, fight until badly hurt, or fight to the end.
enum class ActionType { Coward, Neutral, Agressive };

/// The parts, weapons and temper of one kind of character, for the pooled controllers that take it over.
class SpecificNPCLinks final : public engine::Component {
public:
    static void Describe(engine::Type<SpecificNPCLinks>& type);

    engine::Ref<engine::Object> Hips;
    engine::Ref<engine::Object> Head;
    engine::Ref<engine::Object> LeftHand;
    engine::Ref<engine::Object> RightHand;
    std::vector<engine::Ref<engine::Collider>> ModelColliders;
    engine::Ref<WeaponForSmartHumanoidNPC> UsingWeapons;
    ActionType SmartActionType = ActionType::Coward;
    /// Seconds that it sprints when it begins to flee.
    float SmartSprintTime = 0;
};

}  // namespace Game::Enemy

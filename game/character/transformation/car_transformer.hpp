#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// Marks the car of a wild transformer, and names the robot that it unfolds into.
class CarTransformer final : public engine::Component {
public:
    static void Describe(engine::Type<CarTransformer>& type);

    engine::Ref<engine::Object> NPCRobotPrefab;

private:
    /// The car takes the robot's health, defence and worth.
    void OnStart() override;
};

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// Feels for a wall in front of the hero with an upper and a lower ray.
class ClimbingSensors final : public engine::Component {
public:
    struct Reading {
        bool wall = false;
        /// Only the lower ray hits.
        bool ledge = false;
    };

    static void Describe(engine::Type<ClimbingSensors>& type);

    /// A lost wall is still reported for a few checks, which carries a climber over gaps.
    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

    float RaycastLength = 1;
    engine::Ref<engine::Object> TopPoint;
    engine::Ref<engine::Object> BottomPoint;
    engine::Ref<engine::Object> playerTransform;
    engine::LayerMask HookLayerMask;
    int maxNoWallTick = 10;
    float disableTime = 1;

private:
    bool FeelsWallFrom(const engine::Object& point) const;

    bool prevHasWall = false;
    bool disabled = false;
    int timer = 0;
    float lastCheckTime = 0;
};

}  // namespace Game::Character

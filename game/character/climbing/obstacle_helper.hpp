#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// Something in the way that could be climbed onto.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    /// On its top.
    engine::Vec3 WallPoint;
    engine::Vec3 WallNormal;
    /// From the probe above it down to its top.
    float Height = 0;
    float Distance = 0;
};

/// Measures obstacles with rays.
class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3;
    static constexpr float HeightCharacter = 2;

    /// The empty record where there is no steep face, or no top within `maxHeight`.
    static Obstacle FindObstacle(engine::Vec3 position, engine::Vec3 direction, float maxDistance, float maxHeight,
                                 engine::LayerMask layers);
    /// `None` when it is too high or there is no room to stand on it.
    static ObstacleType GetType(engine::Vec3 groundPoint, engine::Vec3 topPoint);
};

}  // namespace Game::Character

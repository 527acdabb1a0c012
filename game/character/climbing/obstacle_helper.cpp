/*
 * Finds an obstacle ahead and sorts it by height with three rays: forward to a steep face, down
 * onto its top, and up for headroom. A miss of the first two gives an empty Obstacle, while a
 * blocked or too high top gives the type None with the measurements filled in.
 */
#include "game/character/climbing/obstacle_helper.hpp"

#include "engine/physics/queries.hpp"

using namespace engine;

namespace Game::Character {

namespace {

/// Metres.
constexpr float kFaceProbeHeight = 0.5f;
constexpr float kTopProbeInset = 0.25f;
/// A face whose normal points up more than this is a slope.
constexpr float kSteepNormalY = 0.2f;

}  // namespace

Obstacle ObstacleHelper::FindObstacle(Vec3 position, Vec3 direction, float maxDistance, float maxHeight,
                                      LayerMask layers) {
    const auto hits =
        Physics::CastRayAll({position + kUp * kFaceProbeHeight, direction}, maxDistance, layers, Triggers::Skip);
    const auto face =
        std::find_if(hits.begin(), hits.end(), [](const Hit& hit) { return hit.normal.y < kSteepNormalY; });
    if (face == hits.end()) return {};

    // Starts a little beyond the face to land on the top. With feet at 0, a level direction and a
    // maxHeight of 2, it searches from 2.5 down to 0.5.
    const Ray down{face->point + direction * kTopProbeInset + kUp * maxHeight, kDown};
    const auto top = Physics::CastRay(down, maxHeight, Physics::kUsualLayers, Triggers::Skip);
    if (!top) return {};
    return {GetType(position, top->point), top->point, face->normal, top->distance, face->distance};
}

ObstacleType ObstacleHelper::GetType(Vec3 groundPoint, Vec3 topPoint) {
    if (Physics::CastRay({topPoint, kUp}, HeightCharacter)) return ObstacleType::None;
    const float height = topPoint.y - groundPoint.y;
    // A height equal to a limit belongs to the next type.
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}  // namespace Game::Character

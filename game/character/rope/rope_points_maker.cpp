/*
 * Computes the points of the rope's spiral in local space. CreateCurve lays them out and keeps
 * them, so that straighteningPoints can shrink their radii later without moving them along z.
 */
#include "game/character/rope/rope_points_maker.hpp"

using namespace engine;

namespace Game::Character {

std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float taper = std::tan(maxR / maxL);
    const float length = std::min(distance, maxL);
    spiral = {CPoint{}};
    // With maxR 0.1, maxL 20 and dz 0.1, a 5 metre shot makes about 50 steps; the first has a
    // radius near 0.005 * 4.9 = 0.0245. The end point is added apart, on the axis.
    for (int left = ToInt(length / dz); left > 0; --left) {
        const float z = spiral.back().z + dz;
        spiral.push_back({std::max(taper * (length - z), 0.0f), spiral.back().phi + phiSpeed, z});
    }
    spiral.push_back({.z = distance});
    return straighteningPoints(0);
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> points;
    points.reserve(spiral.size());
    for (const CPoint& point : spiral) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

}  // namespace Game::Character

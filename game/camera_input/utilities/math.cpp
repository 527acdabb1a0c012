/*
 * Converts directions to angles and back, and finds points from an object's level axes, three
 * planes or a camera's near plane.
 */
#include "game/camera_input/utilities/math.hpp"

#include "engine/render/camera.hpp"

using namespace engine;

namespace Game::Character::Utils::Math {

Vec3 LevelOffset(const Object& object, Vec3 offset) {
    return VectorXZ(object.Right()) * offset.x + kUp * offset.y + VectorXZ(object.Forward()) * offset.z;
}

void ToSpherical(Vec3 dir, float& rotX, float& rotZ) {
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, Length(Flat(dir)));
}

// The result has length 1, so a round trip through `ToSpherical` loses the length.
Vec3 ToCartesian(float rotX, float rotZ) {
    return {std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX)};
}

// 4 becomes about -2.28, but 10 only reaches 3.72, so input must lie within three half turns of
// zero.
float ToPIRange(float angle) {
    if (angle < -kPi) angle += 2 * kPi;
    return angle > kPi ? angle - 2 * kPi : angle;
}

// The three normals must not lie in one plane, or the divisor is zero.
Vec3 Intersection3Planes(Vec4 p0, Vec4 p1, Vec4 p2) {
    const Vec3 n0(p0);
    const Vec3 n1(p1);
    const Vec3 n2(p2);
    return -(p0.w * Cross(n1, n2) + p1.w * Cross(n2, n0) + p2.w * Cross(n0, n1)) / Dot(n0, Cross(n1, n2));
}

std::array<Vec3, 4> GetNearPlanePoints(const Camera& camera) {
    const auto corner = [&](float x, float y) { return camera.ViewportToWorld({x, y, camera.NearClip}); };
    return {corner(1, 0), corner(1, 1), corner(0, 1), corner(0, 0)};
}

}  // namespace Game::Character::Utils::Math

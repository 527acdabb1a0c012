#pragma once

#include "engine/engine.hpp"

namespace engine {
class Camera;
}

/// The camera's geometry. Angles are radians: `rotX` is the yaw from +z towards +x, and `rotZ` the elevation.
namespace Game::Character::Utils::Math {

/// The level unit vector along `v`; zero for a vertical one.
inline engine::Vec3 VectorXZ(engine::Vec3 v) { return engine::Normalized(engine::Flat(v)); }
/// `offset` along the object's level right, straight up, and its level forward.
engine::Vec3 LevelOffset(const engine::Object& object, engine::Vec3 offset);
void ToSpherical(engine::Vec3 dir, float& rotX, float& rotZ);
engine::Vec3 ToCartesian(float rotX, float rotZ);
/// The same view without its roll.
inline engine::Quat CorrectRotationUp(engine::Quat rot) { return engine::Facing(rot * engine::kForward); }

/// Corrects by one turn at most.
float ToPIRange(float angle);
inline float ConvergeToValue(float target, float val, float timeRel, float speedPerSec) {
    return engine::Approach(val, target, speedPerSec * timeRel);
}
/// 1 for an empty range.
inline float NormalizeValueInRange(float a, float min, float max) {
    return max <= min ? 1 : engine::Fraction(min, max, a);
}
inline float DeNormalizeValueInRange(float a, float min, float max) { return engine::Lerp(min, max, a); }
inline bool IsInRange(float a, float min, float max) { return min <= a && a <= max; }
inline float Sqr(float x) { return x * x; }
inline float ExpN(float x, float n) { return std::pow(x, n); }

/// Each plane is its normal and, in `w`, the `d` of `Dot(normal, point) + d = 0`.
engine::Vec3 Intersection3Planes(engine::Vec4 p0, engine::Vec4 p1, engine::Vec4 p2);
/// Right bottom, right top, left top, left bottom.
std::array<engine::Vec3, 4> GetNearPlanePoints(const engine::Camera& camera);

}  // namespace Game::Character::Utils::Math

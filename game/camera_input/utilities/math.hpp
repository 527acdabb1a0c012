#pragma once

#include "engine/engine.hpp"

/// Directions as angles, in radians: `rotX` is the yaw from +z towards +x, and `rotZ` the elevation.
namespace Game::Character::Utils::Math {

/// The level unit vector along `v`; zero for a vertical one.
inline engine::Vec3 VectorXZ(engine::Vec3 v) { return engine::Normalized(engine::Flat(v)); }

inline void ToSpherical(engine::Vec3 dir, float& rotX, float& rotZ) {
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}

inline engine::Vec3 ToCartesian(float rotX, float rotZ) {
    return {std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX)};
}

/// The same view without its roll.
inline engine::Quat CorrectRotationUp(engine::Quat rot) { return engine::Facing(rot * engine::kForward); }

}  // namespace Game::Character::Utils::Math

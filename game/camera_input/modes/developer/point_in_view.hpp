#pragma once

#include "engine/physics/queries.hpp"

namespace Game::Character {

/// The first thing that the ray meets, or else a point far along it.
inline engine::Vec3 PointInView(const engine::Ray& ray) {
    constexpr float kFarMetres = 100;
    const std::optional<engine::Hit> hit = engine::Physics::CastRay(ray);
    return hit ? hit->point : ray.At(kFarMetres);
}

}  // namespace Game::Character

#pragma once

#include "engine/physics/shapes/shape.hpp"

/// How near two shapes are. Results lie on the second shape, with normals towards the first, and distances are negative
/// where the two overlap.
namespace engine::simulation {

/// Where they are nearest, or overlap most.
SurfacePoint Gap(const Convex& a, const Convex& b);
bool Overlap(const Shape& a, const Shape& b);
/// The points that hold the two apart, where they are within `range`. All have one normal; the deepest comes first.
void FindPatch(const Convex& a, const Convex& b, float range, std::vector<SurfacePoint>& patch);
/// Where `moving` first meets `fixed` on a straight path; nothing if they overlap at the start. Leaves `moving` in
/// place.
std::optional<SurfacePoint> Sweep(Convex& moving, Vec3 direction, float distance, const Convex& fixed);

}  // namespace engine::simulation

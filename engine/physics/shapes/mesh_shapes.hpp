#pragma once

#include "engine/physics/shapes/shape.hpp"

namespace engine {
class Mesh;
}

namespace engine::simulation {

/// The triangles of a mesh. Their index is shared by all who use that mesh, and is built when something first comes
/// near.
std::unique_ptr<Shape> MakeTriangles(Ref<Mesh> mesh, Vec3 scale);
/// The convex hull of a mesh, which is likewise computed once.
std::unique_ptr<Shape> MakeHull(Ref<Mesh> mesh, Vec3 scale);

/// The `Derived` that is made from a mesh and shared for as long as anyone holds it or the mesh lives.
template <class Derived>
std::shared_ptr<Derived> SharedFor(Ref<Mesh> mesh) {
    static PerRun<std::unordered_map<Ref<Mesh>, std::shared_ptr<Derived>>> cache;
    if (const auto found = cache->find(mesh); found != cache->end()) return found->second;
    std::erase_if(*cache, [](const auto& entry) { return !entry.first; });
    return (*cache)[mesh] = std::make_shared<Derived>(mesh);
}

}  // namespace engine::simulation

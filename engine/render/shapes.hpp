#pragma once

#include "engine/render/mesh.hpp"

/// Simple meshes round the origin, with texture coordinates.
namespace engine::Shapes {

/// "Cube", "Sphere", "Cylinder", "Quad" or "Plane"; throws for any other name.
MeshData Named(std::string_view name);

/// A sphere 1 m across, of this many segments round and rings from pole to pole.
MeshData Sphere(int segments, int rings);

}  // namespace engine::Shapes

#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

/// The one place that knows how glTF's conventions differ from the engine's. Each `Mirror` and `Flip` is its own
/// inverse, so it serves both reading and writing.
namespace engine::GltfSpace {

/// glTF is right-handed: positions and normals are mirrored in x.
inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
inline Mat4 Mirror(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

/// Mirroring turns triangles inside out; this turns them back.
template <class Indices>
void FlipWinding(Indices& indices) {
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        std::swap(indices[corner + 1], indices[corner + 2]);
    }
}

/// glTF's texture coordinates start at the top.
inline Vec2 FlipUv(Vec2 uv) { return {uv.x, 1 - uv.y}; }

/// glTF's vertex and material colours are linear.
Vec4 ToLinear(Color shown);
Color FromLinear(Vec4 linear);

}  // namespace engine::GltfSpace

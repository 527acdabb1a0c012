#pragma once

#include "engine/core/math.hpp"

class btQuaternion;
class btVector3;

// Templates, so that only the sources that use them need the library's headers.
namespace engine::simulation {

template <class Vector = btVector3>
Vector ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

template <class Rotation = btQuaternion>
Rotation ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

template <class Vector>
Vec3 FromBullet(const Vector& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace engine::simulation

#pragma once

#include "engine/engine.hpp"

namespace engine {

class Body;
class Collider;

/// Where a cast met a collider.
struct Hit {
    static void Describe(Type<Hit>& type);

    Ref<Collider> collider;
    /// Empty for scenery.
    Ref<Body> body;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or shape travelled.
    float distance = 0;
};

/// Whether a query sees triggers.
enum class Triggers { Include, Skip };

/// Questions about the colliders as they are now. A cast misses a collider that it starts inside; an overlap reports
/// it. Lists hold each collider once: hits nearest first, overlaps in the order the colliders were enabled.
namespace Physics {

/// Metres a second squared.
inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// All but layer 2, "IgnoreRaycast".
inline constexpr LayerMask kUsualLayers = ~LayerMask::Only(2);

std::optional<Hit> CastRay(const Ray& ray, float distance = kInfinity, LayerMask mask = kUsualLayers,
                           Triggers triggers = Triggers::Include);
std::vector<Hit> CastRayAll(const Ray& ray, float distance = kInfinity, LayerMask mask = kUsualLayers,
                            Triggers triggers = Triggers::Include);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask mask = kUsualLayers, Triggers triggers = Triggers::Include);

std::optional<Hit> CastSphere(const Ray& ray, float radius, float distance = kInfinity, LayerMask mask = kUsualLayers,
                              Triggers triggers = Triggers::Include);
std::vector<Hit> CastSphereAll(const Ray& ray, float radius, float distance = kInfinity, LayerMask mask = kUsualLayers,
                               Triggers triggers = Triggers::Include);

std::optional<Hit> CastBox(const Ray& ray, Vec3 halfSize, Quat rotation, float distance = kInfinity,
                           LayerMask mask = kUsualLayers, Triggers triggers = Triggers::Include);
std::vector<Hit> CastBoxAll(const Ray& ray, Vec3 halfSize, Quat rotation, float distance = kInfinity,
                            LayerMask mask = kUsualLayers, Triggers triggers = Triggers::Include);

std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                    Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> InBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask = LayerMask::All(),
                                 Triggers triggers = Triggers::Include);
/// `from` and `to` are the centres of the round ends.
std::vector<Ref<Collider>> InCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask = LayerMask::All(),
                                     Triggers triggers = Triggers::Include);

/// The wall-clock seconds that physics steps and queries have taken in this process, for weighing a frame's physics.
double BusySeconds();

}  // namespace Physics
}  // namespace engine

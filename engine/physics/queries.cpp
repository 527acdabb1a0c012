/*
 * Answers casts and overlaps from the colliders of the current world. Apart from CastRay, which
 * the space handles itself, the queries ask the space for proxies near some bounds, drop those
 * that the mask or trigger choice excludes, and test the rest exactly. HitsAlong does this for
 * casts and Overlapping for overlaps. The casts of a sphere or box for one hit compute the whole
 * list and take its front, so they cost as much as those for all hits.
 */
#include "engine/physics/queries.hpp"

#include "engine/physics/shapes/primitives.hpp"
#include "engine/physics/shapes/proximity.hpp"
#include "engine/physics/simulation/busy_clock.hpp"
#include "engine/physics/simulation/world.hpp"

namespace engine {

using namespace simulation;

DESCRIBE(Hit) { FIELDS(collider, body, point, normal, distance); }

namespace {

/// Metres: as far as an endless cast goes.
constexpr float kLongestCast = 10000;

Space& Colliders() { return World::Current().Colliders(); }

// A NaN distance also fails here, since it is not greater than 0. Such casts find nothing.
bool CanCast(const Ray& ray, float distance) { return ray.direction != kZero && distance > 0 && IsFinite(ray.origin); }

template <class Kind>
Kind Placed(Kind shape, Vec3 position, Quat rotation = kNoRotation) {
    shape.pose = {position, rotation};
    return shape;
}

/// The hits, nearest first, that `cast` finds on the colliders along the path of `bounds`.
template <class Cast>
std::vector<Hit> HitsAlong(const Bounds& bounds, const Ray& ray, float distance, LayerMask mask, Triggers triggers,
                           Cast cast) {
    const BusyClock busy;
    std::vector<Hit> hits;
    if (!CanCast(ray, distance)) return hits;
    // Must come before the multiplication below: an infinite distance times a zero part of the
    // direction would be NaN.
    distance = std::min(distance, kLongestCast);
    // Near compares bounds only, so a proxy in this list may still be missed by the exact cast.
    for (const Proxy* proxy : Colliders().Near(bounds, ray.direction * distance)) {
        if (!proxy->Matches(mask, triggers)) continue;
        if (const std::optional<SurfacePoint> hit = cast(*proxy->shape, distance)) hits.push_back(proxy->HitAt(*hit));
    }
    // Hits at equal distances keep the order in which the space gave them.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

// Sweeps a shape that already stands at the ray's origin. The caller must place it there, because
// the bounds for the search are taken from its pose.
std::vector<Hit> CastShape(Convex&& shape, const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    const Bounds bounds = shape.WorldBounds();
    return HitsAlong(bounds, ray, distance, mask, triggers, [&](const Shape& target, float reach) {
        std::optional<SurfacePoint> nearest;
        target.VisitPieces(bounds, ray.direction * reach, [&](const Convex& piece) {
            // Each hit shortens the sweep against the pieces that follow. With a reach of 10 and a
            // first hit at 4, the next piece is swept over 4 only, so a later hit can replace the
            // earlier one without a comparison.
            if (const auto hit = Sweep(shape, ray.direction, nearest ? nearest->distance : reach, piece)) nearest = hit;
        });
        return nearest;
    });
}

// Relies on the list being sorted by distance, as HitsAlong leaves it.
std::optional<Hit> Nearest(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlapping(const Convex& shape, LayerMask mask, Triggers triggers) {
    const BusyClock busy;
    std::vector<Proxy*> found = Colliders().Near(shape.WorldBounds());
    std::erase_if(
        found, [&](const Proxy* proxy) { return !proxy->Matches(mask, triggers) || !Overlap(shape, *proxy->shape); });
    // Sorting by serial makes the result independent of the order in which the space finds its
    // proxies.
    std::ranges::sort(found, {}, &Proxy::serial);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const Proxy* proxy : found) colliders.emplace_back(proxy->collider);
    return colliders;
}

}  // namespace

namespace Physics {

std::optional<Hit> CastRay(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    // This cast does not pass through HitsAlong, so it has to make the same check and cut the
    // distance itself.
    if (!CanCast(ray, distance)) return {};
    const BusyClock busy;
    return Colliders().CastRay(ray, std::min(distance, kLongestCast),
                               [&](const Proxy& proxy) { return proxy.Matches(mask, triggers); });
}

std::vector<Hit> CastRayAll(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    // A ray has no thickness, so its bounds are a single point that is moved along the path.
    return HitsAlong({ray.origin, ray.origin}, ray, distance, mask, triggers,
                     [&](const Shape& target, float reach) { return target.CastRay(ray, reach); });
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // Where both ends are the same the distance is 0, and CanCast refuses it: nothing is hit.
    return CastRay(Ray(from, to - from), Distance(from, to), mask, triggers);
}

std::optional<Hit> CastSphere(const Ray& ray, float radius, float distance, LayerMask mask, Triggers triggers) {
    return Nearest(CastSphereAll(ray, radius, distance, mask, triggers));
}

std::vector<Hit> CastSphereAll(const Ray& ray, float radius, float distance, LayerMask mask, Triggers triggers) {
    return CastShape(Placed(RoundShape(radius), ray.origin), ray, distance, mask, triggers);
}

std::optional<Hit> CastBox(const Ray& ray, Vec3 halfSize, Quat rotation, float distance, LayerMask mask,
                           Triggers triggers) {
    return Nearest(CastBoxAll(ray, halfSize, rotation, distance, mask, triggers));
}

std::vector<Hit> CastBoxAll(const Ray& ray, Vec3 halfSize, Quat rotation, float distance, LayerMask mask,
                            Triggers triggers) {
    return CastShape(Placed(BoxShape(halfSize), ray.origin, rotation), ray, distance, mask, triggers);
}

std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    // With equal ends the half axis is zero, which makes the capsule a ball.
    return InCapsule(center, center, radius, mask, triggers);
}

std::vector<Ref<Collider>> InBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, Triggers triggers) {
    return Overlapping(Placed(BoxShape(halfSize), center, rotation), mask, triggers);
}

std::vector<Ref<Collider>> InCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask, Triggers triggers) {
    // The half axis is already in world space, so no rotation is given. From (0, 0, 0) to (0, 2,
    // 0) the middle is (0, 1, 0) and the half axis (0, 1, 0).
    return Overlapping(Placed(RoundShape(radius, (to - from) / 2.0f), (from + to) / 2.0f), mask, triggers);
}

double BusySeconds() { return BusyClock::Seconds(); }

}  // namespace Physics
}  // namespace engine

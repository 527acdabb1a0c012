/*
 * Measures how much room the level leaves for the camera. The view tests differ in what they cast,
 * but all hand their hits to AllowedDistance, which finds the wall and reports see-through objects
 * for fading. The pivot and sight tests look only for solid colliders and report nothing. Every
 * hit is sorted into a class by GetCollisionClass, with the tags of the config's current set, so a
 * switch of sets can change what counts as a wall.
 */
#include "game/camera_input/collision/view_collision.hpp"

#include "engine/physics/collider.hpp"
#include "game/camera_input/collision/collision_markers.hpp"
#include "game/camera_input/collision/transparency_manager.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr int kMaxRays = 10;
constexpr std::size_t kMaxHitsPerRay = 10;
/// Kept from a wall by the ring of rays, on top of the tolerance.
constexpr float kRingClearanceMetres = 0.5f;
/// Added to the directions of the ring's first rays. The further rays have no direction, and find nothing.
constexpr std::array kRaySkews{kLeft, kForward, kRight, kBack};

// Cutting the list keeps the nearest hits only because the cast lists them nearest first.
// Colliders that do not block use up places too.
std::vector<Hit> NearestHits(const Ray& ray, float length) {
    std::vector<Hit> hits = Physics::CastRayAll(ray, length);
    if (hits.size() > kMaxHitsPerRay) hits.resize(kMaxHitsPerRay);
    return hits;
}

bool Blocks(const Collider& collider, const Config& config) {
    return ViewCollision::GetCollisionClass(collider, config) == ViewCollision::CollisionClass::Collision;
}

/// Lines from the head tried before the camera settles where the last one stopped: one more than a thing in the way
/// and the one behind it need.
constexpr int kMaxSightLines = 3;

}  // namespace

// The order of the tests decides when several apply: a trigger is never a wall, and an object
// marked both ignored and transparent is passed without fading. An ignore marker that is not meant
// for the current mode counts for nothing, and the tags and the transparent marker then decide.
ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const std::string& ignoreTag,
                                                               const std::string& transparentTag) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;

    const std::string& tag = collider.Host().Tag();
    const auto ignore = collider.Find<IgnoreCollision>();
    if ((ignore && ignore->IsWorkingForCurrentCamera()) || tag == ignoreTag) return CollisionClass::Ignore;
    if (collider.Find<TransparentCollision>() || tag == transparentTag) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const Config& config) {
    return GetCollisionClass(collider, config.GetString("IgnoreCollisionTag").value(),
                             config.GetString("TransparentCollisionTag").value());
}

void ViewCollision::UpdateTransparency(const Collider& collider) {
    TransparencyManager::Instance()->UpdateObject(collider.Host());
}

// The loop goes on past the first wall, so see-through objects behind it are reported as well. A
// wall at 3 with a clearance of 0.2 allows 2.8 of a wanted 5; without a wall all 5 remain. A wall
// right behind the pivot still leaves "MinDistance", even if that lies beyond it.
float ViewCollision::AllowedDistance(const std::vector<Hit>& hits, float clearance, float distance) const {
    std::optional<float> wall;
    for (const Hit& hit : hits) {
        const CollisionClass kind = GetCollisionClass(*hit.collider, *config);
        if (kind == CollisionClass::Collision && !wall) wall = hit.distance;
        if (kind == CollisionClass::IgnoreTransparent) UpdateTransparency(*hit.collider);
    }
    return Clamp(wall ? *wall - clearance : distance, config->GetFloat("MinDistance"), distance);
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 direction, float distance) const {
    const float tolerance = config->GetFloat("RaycastTolerance");
    return AllowedDistance(Physics::CastRayAll({cameraTarget, -direction}, tolerance + distance), tolerance, distance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 direction, float distance) const {
    const float radius = config->GetFloat("SphereCastRadius");
    const float tolerance = config->GetFloat("SphereCastTolerance");
    // One radius in front of the pivot, so that the sphere's rear edge begins at the pivot. The
    // length of the sweep then equals the depth behind the pivot: with a radius of 0.3, a flat
    // wall 2 behind it is touched after a sweep of 2.
    const Vec3 start = cameraTarget + direction * radius;

    // A sweep would miss the wall that it starts in.
    const bool startsInWall = std::ranges::any_of(Physics::InSphere(start, radius, Physics::kUsualLayers),
                                                  [&](Ref<Collider> collider) { return Blocks(*collider, *config); });
    // The replacement ray starts two radii in front of the pivot, at the front of the sphere.
    const std::vector<Hit> hits =
        startsInWall ? Physics::CastRayAll({start + direction * radius, -direction}, tolerance + distance - radius)
                     : Physics::CastSphereAll({start, -direction}, radius, radius + distance);
    return AllowedDistance(hits, tolerance, distance);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 direction, float distance) const {
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vec2 radii = config->GetVector2("ConeRadius");
    const float segments = std::min(config->GetFloat("ConeSegments"), float{kMaxRays});
    const Vec3 cameraPoint = cameraTarget - direction * distance;

    std::vector<Hit> hits;
    for (int i = 0; i < Count(kRaySkews) && static_cast<float>(i) < segments; ++i) {
        // Turns a vector square to the view about the view's axis: four segments give 0, 90, 180
        // and 270 degrees. The radii x and y set how far out a ray starts at the pivot and ends at
        // the camera.
        const Vec3 outwards = AboutAxis(direction, static_cast<float>(i) / segments * 360) * Cross(direction, kUp);
        const Vec3 start = cameraTarget + outwards * radii.x;
        const Vec3 edge = cameraPoint + outwards * radii.y - start;
        std::ranges::copy(NearestHits({start, edge + kRaySkews.at(i)}, tolerance + Length(edge)),
                          std::back_inserter(hits));
    }
    // The hits are in order for each ray only. Unsorted, a wall at 3 on the first ray would win
    // over one at 2 on the second.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return AllowedDistance(hits, tolerance + kRingClearanceMetres, distance);
}

float SightCollision::Process(Vec3 head, Vec3 pivot, Vec3 direction, float distance) const {
    const float clearance = config->GetFloat("SphereCastRadius");
    const float nearest = config->GetFloat("MinDistance");
    float allowed = distance;
    // Moving the camera in also swings the line from the head, which can then meet something else,
    // so the line is cast again. At "MinDistance" there is nothing left to gain.
    for (int line = 0; line < kMaxSightLines && allowed > nearest; ++line) {
        const Vec3 camera = pivot - direction * allowed;
        const std::vector<Hit> hits =
            Physics::CastRayAll({head, camera - head}, Distance(head, camera), Physics::kUsualLayers, Triggers::Skip);
        const auto block = std::ranges::find_if(hits, [&](const Hit& hit) { return Blocks(*hit.collider, *config); });
        if (block == hits.end()) break;
        // How far behind the pivot, along the view, the thing in the way begins.
        allowed = std::min(allowed, std::max(Dot(pivot - block->point, direction) - clearance, nearest));
    }
    return allowed;
}

// The radius keeps the pivot off walls, also those just beyond it. With a length of 0.5 and a
// radius of 0.2, a wall at 0.6 gives (0.6 - 0.2) / 0.5 = 0.8, and one nearer than 0.2 gives 0, the
// head itself.
float TargetCollision::CalculateTarget(Vec3 head, Vec3 cameraTarget) const {
    const float radius = config->GetFloat("TargetSphereRadius");
    const float length = Distance(head, cameraTarget);
    // Also keeps the division by the length below from dividing by zero.
    if (NearlyEqual(head, cameraTarget)) return 1;

    for (const Hit& hit : NearestHits({head, cameraTarget - head}, radius + length)) {
        if (Blocks(*hit.collider, *config)) return Clamp01((hit.distance - radius) / length);
    }
    return 1;
}

}  // namespace Game::Character

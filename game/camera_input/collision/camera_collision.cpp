/*
 * Turns a wanted camera pose into one that the level leaves room for. ProcessCollision works in a
 * fixed order: it draws the pivot towards the head, measures the view back from that pivot, and
 * checks the line from the head last, each step building on the result before it. The tuning
 * values come from a config on the same object, whose blend is stepped here once a frame.
 */
#include "game/camera_input/collision/camera_collision.hpp"

#include "game/camera_input/config/game_configs.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// Metres.
constexpr float DistanceToSwitchNearClipPlanes = 2;
constexpr float LowDistanceNearClipPlanes = 0.07f;

}  // namespace

DESCRIBE(CameraCollision) { METHODS(SetCollisionConfig, GetCollisionConfig, Enable); }

Ref<CameraCollision> CameraCollision::Instance() { return Service<CameraCollision>::Registered(); }

void CameraCollision::OnCreate() {
    Service<CameraCollision>::Register(this);
    viewCamera = CameraManager::Instance()->ViewCamera;
    config = Find<CollisionConfig>();
}

// The config fills its values in its own OnCreate, and reading a missing key throws, so the first
// read waits until here.
void CameraCollision::OnStart() {
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    viewCamera->NearClip = cameraNearClipPlanes = standartNeapClipPlane;
}

void CameraCollision::OnFrame() { config->Update(); }

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 head, Vec3 direction, float distance) {
    Room room{.distance = distance, .viewDistance = distance};
    if (collides) {
        room.targetFraction = TargetCollision(config).CalculateTarget(head, cameraTarget);
        const Vec3 pivot = Lerp(head, cameraTarget, room.targetFraction);
        room.distance = room.viewDistance = ProcessView(pivot, direction, distance);
        // With head and pivot in one place, the line of sight is the view that was just measured.
        if (!NearlyEqual(head, pivot))
            room.distance = SightCollision(config).Process(head, pivot, direction, room.distance);
    }
    // Runs with collisions off too: a distance of 1.5 gives 0.07, one of 2 or more the configured
    // plane.
    SetNearClipPlane(room.distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes
                                                                    : standartNeapClipPlane);
    return room;
}

float CameraCollision::ProcessView(Vec3 pivot, Vec3 direction, float distance) const {
    // Read from the current set without blending, so a switch of sets changes the algorithm at
    // once. A set without this key throws here.
    const std::string algorithm = config->GetSelection("CollisionAlgorithm").value();
    if (algorithm == "Simple") return SimpleCollision(config).Process(pivot, direction, distance);
    if (algorithm == "Spherical") return SphericalCollision(config).Process(pivot, direction, distance);
    if (algorithm == "Volumetric") return VolumetricCollision(config).Process(pivot, direction, distance);
    throw Error("\"{}\" is no camera collision algorithm", algorithm);
}

float CameraCollision::ProcessCollisionFromOstrel(Vec3 cameraTarget, float distance) const {
    return collides ? SimpleCollision(config).Process(cameraTarget, viewCamera->Host().Forward(), distance) : distance;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

void CameraCollision::SetNearClipPlane(float metres) {
    if (metres != cameraNearClipPlanes) viewCamera->NearClip = cameraNearClipPlanes = metres;
}

}  // namespace Game::Character

/*
 * Makes targetPos trail a moving target smoothly, for the modes that build on this class. They
 * feed positions into targetFilter and call Follow, which takes the filtered value as its goal,
 * shortens it by the dead zone if there is one, and damps towards it. The debug ring, when
 * enabled, draws that zone round the followed position.
 */
#include "game/camera_input/modes/following_camera_mode.hpp"

#include "game/camera_input/utilities/debug_shapes.hpp"
#include "game/camera_input/utilities/math.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr int kFilterSamples = 10;
constexpr float kRingRadiusMetres = 3;
constexpr float kRingWidthMetres = 0.1f;
constexpr float kRingHeightMetres = 2;
constexpr int kRingSegments = 50;
constexpr Color kRingColor{1, 0, 0, 1};

}  // namespace

void ShowDebugRing(Ref<Object>& ring) {
    // A ring that exists is kept, so repeated calls do not create more.
    if (ring) return;
    ring =
        Utils::RingPrimitive::Create(kRingRadiusMetres, kRingRadiusMetres, kRingWidthMetres, kRingSegments, kRingColor);
}

DESCRIBE(FollowingCameraMode) { FIELDS(LerpFromLastPos, dbgRing); }

PositionFilter FollowingCameraMode::NewFilter() { return {kFilterSamples, 1}; }

void FollowingCameraMode::Init() {
    CameraMode::Init();
    if (LerpFromLastPos) targetPos = cameraTarget;
    View().Face(cameraTarget);
    // Starts the filter at the camera's present target, so samples from earlier use do not pull on
    // the new start.
    targetFilter.Reset(cameraTarget);
    if (dbgRing) ShowDebugRing(debugRing);
    *Utils::DebugDraw::Enabled = true;
}

// One axis is enough: a zone of (2, 0) counts as a dead zone.
bool FollowingCameraMode::HasDeadZone() const { return config->GetVector2("DeadZone") != Vec2(); }

bool FollowingCameraMode::FollowsRigidly() const { return config->GetFloat("Spring") <= 0 && !HasDeadZone(); }

void FollowingCameraMode::Follow() {
    Vec3 goal = targetFilter.GetValue();
    if (HasDeadZone()) {
        if (debugRing) DrawDeadZone();
        const std::optional<Vec3> pull = BeyondDeadZone(goal - targetPos);
        // Inside the zone the followed position stays put, and small motions of the target do not
        // move the camera.
        if (!pull) return;
        // The goal lies only as far away as the target exceeds the zone, so the target comes to
        // rest at its edge and not in its centre.
        goal = targetPos + *pull;
    }
    targetPos = SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"));
}

std::optional<Vec3> FollowingCameraMode::BeyondDeadZone(Vec3 offset) const {
    const Vec2 zone = config->GetVector2("DeadZone");
    const Vec3 inView = View().DirectionToLocal(offset);
    const float bearing = std::atan2(inView.x, inView.z);
    // The zone is measured in the view's axes and turns with the camera. For a zone of (2, 1) the
    // radius is 1 straight ahead and 2 to the side, so a target 5 metres to the side gives a pull
    // of 3. Height counts towards the length but not towards the bearing.
    const float radius = Length(zone * Vec2(std::sin(bearing), std::cos(bearing)));
    const float length = Length(offset);
    if (length <= radius) return std::nullopt;
    return Normalized(offset) * (length - radius);
}

void FollowingCameraMode::DrawDeadZone() const {
    const Vec2 zone = config->GetVector2("DeadZone");
    Utils::RingPrimitive::Generate(*debugRing, zone.x, zone.y, kRingWidthMetres, kRingSegments);
    // The ring faces along the view's level direction, so that its two radii match the axes by
    // which BeyondDeadZone measures.
    debugRing->SetPose(targetPos + kUp * kRingHeightMetres, Facing(Utils::Math::VectorXZ(View().Forward())));
}

}  // namespace Game::Character

/*
 * Eases a camera from the pose it had when a transition began to the pose it is given each frame.
 * Interpolate reads the camera as the goal and then overwrites it with the eased pose, so the goal
 * has to be set again before the next call.
 */
#include "game/camera_input/director/camera_transform.hpp"

#include "game/camera_input/utilities/math.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kFovSmoothSeconds = 0.05f;
/// In square metres for the position, and in degrees for the rotation and the field of view.
constexpr float kArrivalTolerance = 0.001f;

}  // namespace

CameraTransform::CameraTransform(const Camera& camera)
    : pos(camera.Host().Position()), rot(camera.Host().Rotation()), fov(camera.FieldOfView) {}

bool CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    Object& view = camera.Host();
    const float smoothSeconds = speedRatio * speed;
    pos = SmoothDamp(pos, view.Position(), posVel, smoothSeconds);
    TurnTowards(view.Euler(), smoothSeconds);
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, kFovSmoothSeconds);

    // Measured before SetPose, which would itself make the camera match pos and rot.
    const bool finished = LengthSquared(view.Position() - pos) < kArrivalTolerance &&
                          Angle(view.Rotation(), rot) < kArrivalTolerance &&
                          std::abs(fov - camera.FieldOfView) < kArrivalTolerance;
    timeout += Time::Delta();
    // With timeMax 2 and 0.5 s gone the ratio is 0.75, so a speed of 0.4 smooths over 0.3 s in the
    // next call.
    speedRatio = 1 - Clamp01(timeout / timeMax);

    view.SetPose(pos, rot);
    camera.FieldOfView = fov;
    return !finished;
}

void CameraTransform::TurnTowards(Vec3 euler, float smoothSeconds) {
    Vec3 angles = ToEuler(rot);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = SmoothDampAngle(angles[axis], euler[axis], rotVel[axis], smoothSeconds);
    }
    if (IsFinite(angles)) rot = FromEuler(angles);
    rot = Utils::Math::CorrectRotationUp(rot);
}

}  // namespace Game::Character

/*
 * Places a camera rigidly relative to its target, with no smoothing of its own. The physics step
 * refreshes the configured values and stores how far the view may back off, and the end of the
 * frame uses that stored distance to place the view.
 */
#include "game/camera_input/modes/shark_camera_mode.hpp"

#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/config/game_configs.hpp"
#include "game/camera_input/modes/following_camera_mode.hpp"
#include "game/camera_input/utilities/debug_shapes.hpp"
#include "game/camera_input/utilities/math.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(SharkCameraMode) { FIELDS(dbgRing); }

void SharkCameraMode::Init() {
    CameraMode::Init();
    View().Face(cameraTarget);
    UseConfig<SharkConfig>();
    if (dbgRing) ShowDebugRing(debugRing);
    *Utils::DebugDraw::Enabled = true;
    GetConfigValue();
}

void SharkCameraMode::GetConfigValue() {
    offset = config->GetVector3("TargetOffset");
    distance = config->GetFloat("Distance");
    cameraFolloOffset = config->GetFloat("OffsetCameraFollow");
}

void SharkCameraMode::FixedStepUpdate() {
    // Values are read again in each step, so a configuration changed after Init still takes
    // effect.
    GetConfigValue();
    if (Target) CheckCameraCollision();
}

void SharkCameraMode::CheckCameraCollision() {
    // The length asked for covers the offset too: an offset of (0, 3, -4) and a distance of 10 ask
    // for 15.
    collisionDistance = collision->ProcessCollisionFromOstrel(Target->Position(), distance + Length(offset));
}

void SharkCameraMode::PostUpdate() {
    UpdateFOV();
    if (!Target) return;
    const Vec3 lookPoint = Target->Position() + kUp * cameraFolloOffset;
    const Quat pitch = AboutAxis(Target->Right(), Target->Euler().x);
    View().SetPosition(lookPoint + pitch * Utils::Math::LevelOffset(*Target, offset));
    View().Face(lookPoint);
    // Backing off comes after Face, because it runs along the new forward direction.
    View().Move(-View().Forward() * collisionDistance);
}

}  // namespace Game::Character

// Holding on to walls, and getting over their tops.

#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/climbing/climbing_sensors.hpp"
#include "game/character/climbing/tweener.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/rope/rope.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr float kPullUpSeconds = 0.2f;
constexpr float kPullUpReachMetres = 1 / 1.5f;
constexpr float kAboveObstacleMetres = 0.1f;
/// Contacts whose normals agree less than this are on different walls.
constexpr float kSameWallDot = 0.8f;

}  // namespace

// The exchange stores the new value and returns the old one, so the camera mode is told only when
// the wall appears or goes. Without a camera director the flag still changes.
void AnimationController::SetHasWall(bool wall) {
    if (std::exchange(hasWall, wall) == wall) return;
    if (const auto director = CameraManager::Instance())
        director->GetCurrentCameraMode()->SetCameraConfigMode(wall ? "WallClimb" : "Default");
}

// Takes the vertical part of the normal in either direction. With a limit of 0.3, a sheer wall (0)
// passes, while a floor or a ceiling (1 or -1) does not.
bool AnimationController::IsClimbAngle(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }

void AnimationController::WallClimbCheck() {
    // Ground under the feet outranks the sensors. Clearing the wall here also ends a climb below,
    // in the same call.
    if (AnimOnGround) {
        SetHasWall(false);
    } else if (climbingSensors) {
        CheckClimbingSensors();
    }

    if (!IsWallClimbing()) return;
    // The normal stays zero until FaceWall has met a climbable contact, and until then a jump
    // would have no direction.
    if (input.jump && WallNormal != kZero) {
        JumpOffTheWall();
    } else if (!hasWall) {
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbingSensors() {
    const auto [wall, ledge] = climbingSensors->CheckWall();
    SetHasWall(wall);

    // Tested first, so a hero who is still rising with jump held starts no pull-up, even beside a
    // ledge.
    if (input.jump && wall && rbody->Velocity().y > 0) {
        if (weaponController) weaponController->ActivateFists();
    } else if (ledge && IsWallClimbing() && !tweening) {
        PullUpOntoLedge();
    } else if (wall && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        // Taking hold ends the rope, except in FlyStarting, which the condition leaves to
        // StartRopeFlight; that method tests `hasWall` itself.
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        animState = AnimState::WallClimb;
        rbody->UseGravity = false;
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        if (rope) rope->Disable();
    }
}

void AnimationController::PullUpOntoLedge() {
    // Set before the move and cleared by its callback. Meanwhile CheckClimbingSensors starts
    // neither a second pull-up nor a new hold.
    tweening = true;
    const Vec3 top = Host().PointToWorld(climbingSensors->TopPoint->LocalPosition() + kForward * kPullUpReachMetres);
    Tweener::Instance()->MoveTo(Host(), top, kPullUpSeconds, {this, "pulled up", [this] { tweening = false; }});
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, Push::Impulse);
}

void AnimationController::FaceWall(const Collision& collision) {
    if (!IsWallClimbing()) return;
    WallNormal = kZero;
    reverseTurn = false;
    for (const Contact& contact : collision.contacts) {
        // In a corner, normals (1, 0, 0) and (0, 0, 1) have a dot product of 0, below 0.8.
        // ClimbMovement then stops pressing the hero forward.
        if (WallNormal != kZero && Dot(WallNormal, contact.normal) < kSameWallDot) reverseTurn = true;
        if (IsClimbAngle(contact.normal)) WallNormal += contact.normal;
    }
    // Opposite normals can cancel to zero, which has no direction to normalise.
    if (WallNormal == kZero || !hasWall) return;
    WallNormal = Normalized(WallNormal);
    Host().SetForward(-WallNormal);
}

void AnimationController::ClimbMovement(const RootMotion& motion) {
    if (Time::Delta() <= 0) return;
    // Root motion is a distance per step: 0.02 m in 0.02 s becomes 1 m/s. The guard above prevents
    // a division by zero while time stands still.
    Vec3 local = Host().DirectionToLocal(motion.move / Time::Delta());
    // The animation's own forward part is replaced by a steady push towards the wall that FaceWall
    // turned him to.
    local.z = reverseTurn ? 0 : ClimbingForwardSpeed;
    rbody->SetVelocity(Host().DirectionToWorld(local));
}

void AnimationController::ObstacleMovement() {
    if (startClimbEvent) Host().SetPosition(obstacle.WallPoint + kUp * kAboveObstacleMetres);
}

// Must be paired with ClimbEnd, since gravity and the capsule stay off until then and
// ObstacleMovement keeps placing the hero just above the wall point.
void AnimationController::ClimbStart() {
    startClimbEvent = true;
    rbody->UseGravity = false;
    capsule->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    rbody->UseGravity = true;
    capsule->SetEnabled(true);
}

}  // namespace Game::Character

#pragma once

#include "game/camera_input/modes/following_camera_mode.hpp"
#include "game/camera_input/modes/view_angles.hpp"

namespace Game::Character {

/// What the cameras on foot, in vehicles and in the air share: the player swings them round a pivot beside the
/// target, walls push them in, and they begin behind the target.
class SteeredCameraMode : public FollowingCameraMode {
public:
    void Init() override;
    void OnActivate() override;
    void Reset() override;

protected:
    void ReadResetInput();
    /// Turns the view from the direction that the camera has now.
    void RotateCamera(engine::Vec2 input);
    /// Moves the pivot to where the walls allow it, between the head and the follow point's offset.
    void UpdateDistance();
    /// For a moment after activation or a reset, this overrules the angles.
    void HoldBehindTarget(float pitch);
    /// Counts down from `seconds` after the player's last turn, and tells whether the time is up.
    bool ResetIsDue(float seconds);
    /// One physics step of the pivot's way round the walls. Returns how far they let the camera stand back.
    float UpdateCollision(float wantedDistance);
    /// `PlaceView`, but no further back than the walls allow now if "ClipSpeed" asks it to give way at once.
    void PlaceClearOfWalls(engine::Vec3 direction);
    float TargetYaw() const { return ViewAngles::Of(Target->Forward()).rotX; }

    ViewAngles angles;
    /// Whether the player turned the view in this frame, and the seconds since that last happened.
    bool rotationInput = false;
    float rotationInputTimeout = 0;
    /// Where the follow point was, for measuring its speed.
    engine::Vec3 lastTargetPos;

private:
    float activateTimeout = 0;
    float resetTimeout = 0;
    float lastWantedDistance = 0;
    /// The pivot's share of the way from the head to its full offset.
    float currCollisionTargetDist = 0;
    float collisionTargetVelocity = 0;
};

}  // namespace Game::Character

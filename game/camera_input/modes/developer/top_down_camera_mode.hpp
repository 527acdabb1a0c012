#pragma once

#include "game/camera_input/modes/following_camera_mode.hpp"
#include "game/camera_input/modes/view_angles.hpp"

namespace Game::Character {

/// A view from above that turns and zooms, and tilts with the zoom.
class TopDownCameraMode : public FollowingCameraMode {
public:
    void OnActivate() override;
    /// Walls do not push it in: this only fades what is see-through and sets the near clip plane.
    void FixedStepUpdate() override;

protected:
    /// Zooms, tilts and turns, and tells whether the player turned it.
    bool ReadTurnAndZoom();
    void UpdateDir() { PlaceView(angles.Direction()); }

private:
    /// The orthographic size or the distance, whichever is in use, and its bounds.
    float& Zoom() { return ViewCamera->Orthographic ? ViewCamera->OrthographicSize : targetDistance; }
    engine::Vec2 ZoomRange() const;
    void UpdateZoom();
    float WantedPitch();
    float DefaultYaw() const { return -engine::Radians(config->GetFloat("DefaultAngleX")); }

    ViewAngles angles;
    /// What is left to do of the last zoom input.
    float targetZoom = 0;
};

/// Follows its target from above.
class RPGCameraMode final : public TopDownCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    void OnTransitionStart(Config::Name /*oldSet*/, Config::Name /*newSet*/) { transitDistance = targetDistance; }
    void OnTransit(Config::Name set, float t);

    /// The distance at the last switch of sets.
    float transitDistance = 0;
};

}  // namespace Game::Character

#pragma once

#include "game/camera_input/modes/steered_camera_mode.hpp"

namespace Game::Character {

/// A camera for high speeds: it pulls back as the target goes faster, and turns by itself to where the target is going.
class TravellingCameraMode : public SteeredCameraMode {
public:
    void Init() override;
    void PostUpdate() override;

protected:
    /// Radians: the pitch that the view begins with and returns to.
    virtual float RestingPitch() const = 0;
    /// Places the camera at the end of a frame.
    virtual void UpdateDir() = 0;

    void UpdateAngles();
    void UpdateTargetVelocity(engine::Vec3 position);
    void UpdateRollback();
    float WantedDistance() const { return config->GetFloat("Distance") + rollbackDistance; }

    PositionFilter velocityFilter = NewFilter();

private:
    void UpdateAutoReset();
    float ChooseGoalYaw();
    void TurnTowardsGoal(engine::Vec3 goal);
    void RestartAutoTurn() { autoRotSpeed = config->GetFloat("AutoTurnMinSpeed"); }

    engine::Vec3 targetVelocity;
    float rollbackDistance = 0;
    /// Whether the automatic turn follows the direction of travel.
    bool autoCameraVelocityTurn = false;
    /// Degrees a second.
    float autoRotSpeed = 0;
};

}  // namespace Game::Character

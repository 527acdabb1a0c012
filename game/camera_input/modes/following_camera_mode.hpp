#pragma once

#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/input/input_filter.hpp"

namespace Game::Character {

/// A mode that trails its target with a smoothed follow point, on a "Spring" and outside a "DeadZone".
class FollowingCameraMode : public CameraMode {
public:
    static void Describe(engine::Type<FollowingCameraMode>& type);

    void Init() override;

    /// Whether each activation puts the follow point on the target at once.
    bool LerpFromLastPos = true;
    /// Shows the dead zone.
    bool dbgRing = false;

protected:
    static PositionFilter NewFilter();

    bool HasDeadZone() const;
    /// Whether the follow point has neither spring nor dead zone.
    bool FollowsRigidly() const;
    /// One physics step of the follow point after the filtered target.
    void Follow();

    engine::Vec3 targetPos;
    engine::Vec3 springVelocity;
    PositionFilter targetFilter = NewFilter();

private:
    /// The part of `offset` that lies outside the dead zone's ellipse; none when it is inside.
    std::optional<engine::Vec3> BeyondDeadZone(engine::Vec3 offset) const;
    void DrawDeadZone() const;

    engine::Ref<engine::Object> debugRing;
};

/// Makes, once, the red ring of a mode's debug display.
void ShowDebugRing(engine::Ref<engine::Object>& ring);

}  // namespace Game::Character

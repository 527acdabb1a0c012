#pragma once

#include "game/camera_input/modes/developer/top_down_camera_mode.hpp"

namespace Game::Character {

/// A strategy game's camera, which is dragged, or moved by keys and the screen's edges, over a bounded map.
class RTSCameraMode final : public TopDownCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RTS; }
    void Init() override;
    void PostUpdate() override;

    bool IsInMapBounds(engine::Vec3 point) const { return NearestOnMap(point, 0) == point; }

private:
    void ReadMoves();
    void Drag(engine::Vec2 pointer);
    void Coast();
    void MoveByScreenBorder();
    void SpringBackOntoMap();

    /// Moves the pivot along the ground, no further than `margin` beyond the map.
    void MovePivot(engine::Vec3 offset, float margin);
    engine::Vec3 AlongGround(engine::Vec2 inView) const;
    engine::Vec3 NearestOnMap(engine::Vec3 point, float margin) const;
    std::optional<engine::Vec3> GroundUnder(engine::Vec2 pointer) const;

    /// The height of the plane that drags move along.
    float groundHeight = 0;
    /// The point that the running drag keeps under the pointer.
    std::optional<engine::Vec3> grabbed;
    /// Metres in the last frame of the drag.
    engine::Vec3 dragVelocity;
    /// Falls from 1 to 0 in the second after a drag.
    float dragSlowdown = 0;
    /// Metres a second that the screen's edges move the pivot, eased in and out.
    engine::Vec3 borderVelocity;
};

}  // namespace Game::Character

#pragma once

#include "game/camera_input/director/camera_mode.hpp"

namespace Game::Character {

/// A viewer that orbits, zooms and pans round a pivot.
class OrbitCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void PostUpdate() override;

    void RotateCamera(engine::Vec2 input);
    void ZoomCamera(float amount);
    /// Drags the scene with a pointer. The first call of a drag only notes where that is.
    void PanCamera(engine::Vec2 pointer);
    void PanCameraWithMove(engine::Vec2 move);
    void PanCameraDelta(engine::Vec3 delta);
    /// Moves the pivot to what is under this pixel.
    void ResetCamera(engine::Vec2 pointer);

private:
    void PivotOn(engine::Vec3 point);
    void ReadInput();
    void PanInView(engine::Vec2 amount);
    float LimitTilt(float degrees) const;

    std::optional<engine::Vec2> lastPanPosition;
    engine::Vec3 newTarget;
    /// Seconds for which the pivot still glides to `newTarget`.
    float interpolateTime = 0;
};

}  // namespace Game::Character

#pragma once

#include "game/camera_input/director/camera_mode.hpp"

namespace Game::Character {

/// Stays in place and turns to a point, or after its target. Cutscenes use it too.
class LookAtCameraMode final : public CameraMode {
public:
    using OnLookAtFinished = engine::Listener<>;

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Turns for `timeout` seconds to the direction in which `point` lies from `from`.
    void LookAt(engine::Vec3 from, engine::Vec3 point, float timeout);
    void LookAt(engine::Vec3 point, float timeout) { LookAt(View().Position(), point, timeout); }
    void LookFrom(engine::Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

    void RegisterFinishCallback(OnLookAtFinished callback) { finishedCallback.Add(std::move(callback)); }
    void UnregisterFinishCallback(engine::AnyRef owner, engine::Tag tag) { finishedCallback.Remove(owner, tag); }

private:
    void Turn();

    engine::Vec3 oldTarget;
    engine::Vec3 newTarget;
    engine::Quat oldRot;
    engine::Quat newRot;
    float targetTimeoutMax = 0;
    /// Seconds left of the turn; negative when there is none.
    float targetTimeout = -1;
    engine::Signal<> finishedCallback;
};

}  // namespace Game::Character

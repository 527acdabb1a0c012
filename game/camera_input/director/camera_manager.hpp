#pragma once

#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/director/camera_transform.hpp"

namespace Game::Character {

/// Owns the game's camera: switches between the modes beside it, and runs input, mode, blend and effects in order.
class CameraManager final : public engine::Component {
public:
    static void Describe(engine::Type<CameraManager>& type);
    /// None in a scene without a camera rig.
    static engine::Ref<CameraManager> Instance();

    /// Also deactivates the mode's object.
    void RegisterMode(engine::Ref<CameraMode> mode);
    /// The mode need not be registered, and may be none.
    engine::Ref<CameraMode> SetMode(engine::Ref<CameraMode> mode, bool fast = false);
    engine::Ref<CameraMode> SetMode(Modes::Type type, bool fast = false);
    /// Returns to `ActivateModeOnStart`.
    void ResetCameraMode();
    /// Throws when no such mode is registered.
    engine::Ref<CameraMode> GetCameraModeByType(Modes::Type type) const;
    engine::Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Chooses the configuration set that the mode takes when it is activated.
    void SetDefaultConfiguration(Modes::Type type, const std::string& configuration);

    void SetCameraTarget(engine::Ref<engine::Object> target);
    /// Switches the camera's object on or off.
    void SetCameraStatus(bool active);
    bool IsInCameraFrustrum(engine::Vec3 point) const;

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

    engine::Ref<engine::Camera> ViewCamera;
    /// A switch begins with a smoothing time of "speed" seconds, which falls to 0 over "time max" seconds.
    float NormalTransitionSpeed = 0.5f;
    float NormalTransitionTimeMax = 1;
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    engine::Ref<CameraMode> ActivateModeOnStart;
    /// When set, the scene begins in this mode instead.
    engine::Ref<CameraMode> StartPlaneMode;
    /// Written directly, it reaches a mode at that mode's next activation.
    engine::Ref<engine::Object> CameraTarget;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;

    void LeaveCurrentMode();
    void EnterCurrentMode();

    std::map<Modes::Type, engine::Ref<CameraMode>> cameraModes;
    engine::Ref<CameraMode> currMode;
    bool transition = false;
    bool FastTranslation = false;
    CameraTransform oldModeTransform;
};

}  // namespace Game::Character

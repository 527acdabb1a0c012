#pragma once

#include "engine/render/camera.hpp"
#include "game/camera_input/config/config.hpp"
#include "game/camera_input/director/mode_type.hpp"

namespace Game::Character {

class CameraCollision;
class InputManager;

/// One way of placing the camera. It has an object of its own, which is active only while the director runs it.
class CameraMode : public engine::Component {
public:
    static void Describe(engine::Type<CameraMode>& type);

    virtual Modes::Type Type() const = 0;
    /// At every activation, before the object is shown.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(engine::Ref<engine::Object> target) { Target = target; }
    /// Blends to this set of its configuration. An unknown name changes nothing.
    virtual void SetCameraConfigMode(const std::string& set);
    /// After `OnActivate`.
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Places the camera, in every frame in which time passes.
    virtual void PostUpdate() {}

    /// None before its first activation.
    engine::Ref<Config> Configuration() const { return config; }

    engine::Ref<engine::Object> Target;
    bool EnableLiveGUI = false;
    /// The set that it selects when it is activated.
    std::string DefaultConfiguration = Config::kDefaultSet;

protected:
    /// Takes the configuration of this class from its object.
    template <class T>
    void UseConfig() {
        config = Find<T>();
    }

    /// The camera's object.
    engine::Object& View() const { return ViewCamera->Host(); }
    /// Looks along `direction` at `cameraTarget`, from `targetDistance` away.
    void PlaceView(engine::Vec3 direction);
    void UpdateFOV();
    /// "TargetOffset" along the camera's level right, up and level forward.
    engine::Vec3 GetOffsetPos() const;
    engine::Vec3 GetTargetHeadPos() const;
    /// Moves `targetDistance` one step towards what the walls allow, at the collision's speed for that direction.
    void ApproachDistance(float allowed);
    void EnableOrthoCamera(bool on);
    /// Grows with the distance of the view, so that moves look equally fast at any zoom.
    float GetZoomFactor() const;

    engine::Ref<CameraCollision> collision;
    engine::Ref<Character::InputManager> InputManager;
    engine::Ref<engine::Camera> ViewCamera;
    engine::Ref<Config> config;
    /// The point that the camera looks at.
    engine::Vec3 cameraTarget;
    float targetDistance = 0;
    bool disableInput = false;
};

}  // namespace Game::Character

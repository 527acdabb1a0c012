#pragma once

#include "engine/physics/listeners.hpp"
#include "game/camera_input/config/param.hpp"
#include "game/camera_input/director/mode_type.hpp"
#include "game/camera_input/effects/camera_effect.hpp"

namespace Game::Character {

class Config;

/// Marks the object whose collider sets camera events off.
class CameraTrigger final : public engine::Component {};

enum class EventType { Effect, ConfigParam, ConfigMode, LookAt, CustomMessage };

/// A trigger zone that changes the camera while a `CameraTrigger` is inside, and may change it back afterwards.
class CameraEvent final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<CameraEvent>& type);

    EventType Type = EventType::Effect;
    /// The parameter's key, the set's name, or the message on entering.
    std::string StringParam0;
    /// The new text or selection, or the message on restoring.
    std::string StringParam1;
    ConfigValue ConfigParamValueType = ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    engine::Vec2 ConfigParamVector2;
    engine::Vec3 ConfigParamVector3;
    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    engine::Ref<engine::Object> CustomObject;
    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;
    /// Numbers and vectors ease to their new value over `SmoothTimeout` seconds.
    bool SmoothFloatParams = false;
    float SmoothTimeout = 0;
    bool LookAtFrom = false;
    bool LookAtTo = false;
    engine::Ref<engine::Object> LookAtFromObject;
    engine::Ref<engine::Object> LookAtToObject;
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

private:
    /// Numbers and both kinds of vector travel as `Vec3`; texts and selections as their text.
    using Setting = std::variant<bool, engine::Vec3, std::string>;

    /// One set of the configuration that was current on entering, whichever is current later.
    struct Place {
        bool operator==(const Place&) const = default;

        engine::Ref<Config> config;
        std::string mode;
    };

    struct Tween {
        Place place;
        engine::Vec3 t0;
        engine::Vec3 t1;
        float time = 0;
        float timeout = 0;
    };

    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void OnFrame() override;

    void Act();
    void Restore();
    void AdvanceTweens();
    Setting NewValue() const;
    Setting Read(const Place& place) const;
    void Write(const Place& place, const Setting& value) const;
    void SmoothParam(const Setting& value);

    std::vector<Tween> tweens;
    /// Set while the zone is busy.
    engine::Ref<engine::Collider> activator;
    Place changed;
    std::optional<Setting> oldValue;
    std::optional<Modes::Type> oldModeType;
    float restorationTimeout = 0;
    bool paramChanged = false;
};

}  // namespace Game::Character

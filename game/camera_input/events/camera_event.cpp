/*
 * Lets a trigger zone change the camera and put it back. The first body with a CameraTrigger
 * becomes the activator and Act runs, by Type: an effect, a parameter, a configuration set, a
 * look-at or a message. Restore follows when the activator leaves, vanishes or runs out of time,
 * depending on RestoreOnExit and RestoreOnTimeout. Act records the place and old value that
 * Restore needs, and smoothed changes run as tweens that OnFrame advances.
 */
#include "game/camera_input/events/camera_event.hpp"

#include "engine/physics/collider.hpp"
#include "game/camera_input/config/config.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(CameraTrigger);

DESCRIBE(CameraEvent) {
    FIELDS(Type, StringParam0, StringParam1, ConfigParamValueType, ConfigParamBool, ConfigParamFloat,
           ConfigParamVector2, ConfigParamVector3, CameraEffect, CustomObject, RestoreOnExit, RestoreOnTimeout,
           RestoreTimeout, SmoothFloatParams, SmoothTimeout, LookAtFrom, LookAtTo, LookAtFromObject, LookAtToObject,
           RestoreConfiguration, RestoreConfigurationName);
}

void CameraEvent::OnTriggerBegin(Collider& other) {
    if (other.Find<CameraTrigger>()) {
        // One activator at a time: others that enter meanwhile neither act nor restart the
        // timeout.
        if (activator) return;
        activator = other;
        Act();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnTriggerEnd(Collider& other) {
    // With no way of restoring, the change stays and the zone is free to act again.
    if (!RestoreOnExit && !RestoreOnTimeout) activator = nullptr;
    if (RestoreOnExit && activator == AnyRef(&other)) Restore();
}

void CameraEvent::OnFrame() {
    // Tweens run even with no activator, since Restore clears it before it starts the tween back.
    AdvanceTweens();
    // WasSet stays true for a body that has since been destroyed, which a plain test would take
    // for no activator at all.
    if (!activator.WasSet()) return;
    // A body that is deactivated or destroyed in the zone never reports that it left.
    const bool vanished = !activator || !activator->Live();
    if (RestoreOnTimeout) restorationTimeout -= Time::Delta();
    if ((RestoreOnTimeout && restorationTimeout < 0) || (RestoreOnExit && vanished)) return Restore();
    if (vanished && !RestoreOnTimeout) activator = nullptr;
}

void CameraEvent::Act() {
    const auto mode = CameraManager::Instance()->GetCurrentCameraMode();
    const auto config = mode ? mode->Configuration() : nullptr;
    const bool configurable = config && !StringParam0.empty();
    // Remembered here so that Restore changes the same configuration and set, even if another mode
    // is active by then.
    changed = configurable ? Place{config, config->GetCurrentMode()} : Place();
    switch (Type) {
        case EventType::Effect: CameraEffects::EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam:
            if (!configurable) break;
            oldValue = Read(changed);
            // A value that is still on its way back is not the one to come back to.
            for (const Tween& tween : tweens) {
                // Say the value is 60 and the zone sets 40. Re-entered while the way back has
                // reached 50, Read gives 50, but the tween's end gives 60. The last match wins,
                // which is the newest tween.
                if (tween.place == changed) oldValue = tween.t1;
            }
            SmoothParam(NewValue());
            break;
        case EventType::ConfigMode:
            if (configurable && changed.mode != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            break;
        case EventType::LookAt:
            // At least one end must be asked for, and each one asked for needs its object.
            if (mode && (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject))
                oldModeType = mode->Type();
            break;
        case EventType::CustomMessage:
            if (CustomObject && !StringParam0.empty()) CustomObject->Send(StringParam0);
            break;
    }
}

void CameraEvent::Restore() {
    activator = nullptr;
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam:
            if (changed.config && oldValue) SmoothParam(*oldValue);
            break;
        case EventType::ConfigMode:
            if (paramChanged && changed.config) changed.config->SetCameraMode(changed.mode);
            break;
        case EventType::LookAt:
            if (oldModeType && RestoreConfiguration && !RestoreConfigurationName.empty()) {
                CameraManager::Instance()->SetDefaultConfiguration(*oldModeType, RestoreConfigurationName);
            }
            break;
        case EventType::CustomMessage:
            if (CustomObject && !StringParam1.empty()) CustomObject->Send(StringParam1);
            break;
    }
}

void CameraEvent::SmoothParam(const Setting& value) {
    // Numbers and vectors travel as Vec3 and can be smoothed; switches and strings hold another
    // alternative and are written at once.
    if (!SmoothFloatParams || !std::holds_alternative<Vec3>(value)) return Write(changed, value);
    // Starts from the present value, so a tween begun halfway through another does not jump.
    tweens.push_back({changed, std::get<Vec3>(Read(changed)), std::get<Vec3>(value), SmoothTimeout, SmoothTimeout});
}

// The tweens after one that ends wait for the next frame.
void CameraEvent::AdvanceTweens() {
    for (auto tween = tweens.begin(); tween != tweens.end(); ++tween) {
        tween->timeout -= Time::Delta();
        // With a time of 2 s and 0.5 s left, t is 1 - 0.25 = 0.75. A time of 0 goes straight to
        // the end value instead of dividing by 0.
        const float t = tween->time > 0 ? 1 - Clamp01(tween->timeout / tween->time) : 1;
        if (tween->place.config) Write(tween->place, Utils::Interpolation::LerpS(tween->t0, tween->t1, t));
        // Erasing invalidates the iterator, so the loop ends here, after the final value has been
        // written.
        if (tween->timeout < 0) return void(tweens.erase(tween));
    }
}

CameraEvent::Setting CameraEvent::NewValue() const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return ConfigParamBool;
        case ConfigValue::Range: return Vec3(ConfigParamFloat);
        case ConfigValue::Vector3: return ConfigParamVector3;
        case ConfigValue::Vector2: return Vec3(ConfigParamVector2, 0);
        default: return StringParam1;
    }
}

CameraEvent::Setting CameraEvent::Read(const Place& place) const {
    const Config& config = *place.config;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config.GetBool(place.mode, StringParam0);
        case ConfigValue::Range: return Vec3(config.GetFloat(place.mode, StringParam0));
        case ConfigValue::Vector3: return config.GetVector3(place.mode, StringParam0);
        case ConfigValue::Vector2: return Vec3(config.GetVector2(place.mode, StringParam0), 0);
        case ConfigValue::String: return config.GetString(place.mode, StringParam0).value_or("");
        default: return config.GetSelection(place.mode, StringParam0).value_or("");
    }
}

void CameraEvent::Write(const Place& place, const Setting& value) const {
    // The value must hold the alternative that ConfigParamValueType implies, or std::get throws.
    // NewValue and Read choose by the same field, so their values fit as long as it does not
    // change in between.
    Config& config = *place.config;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config.SetBool(place.mode, StringParam0, std::get<bool>(value));
        case ConfigValue::Range: return config.SetFloat(place.mode, StringParam0, std::get<Vec3>(value).x);
        case ConfigValue::Vector3: return config.SetVector3(place.mode, StringParam0, std::get<Vec3>(value));
        case ConfigValue::Vector2: return config.SetVector2(place.mode, StringParam0, Vec2(std::get<Vec3>(value)));
        case ConfigValue::String: return config.SetString(place.mode, StringParam0, std::get<std::string>(value));
        case ConfigValue::Selection: return config.SetSelection(place.mode, StringParam0, std::get<std::string>(value));
    }
}

}  // namespace Game::Character

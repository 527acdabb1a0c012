/*
 * Switches between named parameter sets and eases the live values from one to the next.
 * SetCameraMode freezes the live values as the start of a blend and resets the clock; each Update
 * then moves them towards the current set. Getters and setters that take a set's name work on the
 * stored sets instead, so an edit to the current set reaches the live values with the next Update.
 */
#include "game/camera_input/config/config.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// Before the camera director, whose creation already runs a mode.
constexpr int kRunOrder = -100;
// A stored -1 cannot be told from a missing parameter.
constexpr float kMissingNumber = -1;

}  // namespace

DESCRIBE(Config) {
    type.RunOrder(kRunOrder);
    FIELDS(ResourceAsset);
    METHODS(SetCameraMode, GetCurrentMode);
    // GetFloat is overloaded, so the lambda picks the one meant: the live value, not that of a
    // named set.
    type.Method(
        "GetFloat", +[](Config& self, Name key) { return self.GetFloat(key); });
}

bool Config::SetCameraMode(Name set) {
    if (!Params.contains(set) || set == currentMode) return false;
    // Called before the switch, so a listener still finds the old set current.
    TransitionStartCallback(currentMode, set);
    currentMode = set;
    transitionTime = 0;
    // Copies the live values, not the old set's. A switch in the middle of a blend thus goes on
    // from where the values are, without a jump.
    CopyParams(currParams, oldParams);
    return true;
}

// At 0.25 seconds into a transition of 0.5 this gives 0.5. A transition of 0 seconds gives 1 at
// once and is never divided by.
float Config::GetTransitionTime(Name set) const {
    const float seconds = Transitions.at(set);
    return transitionTime < seconds ? transitionTime / seconds : 1;
}

void Config::Update() {
    transitionTime += Time::Delta();
    const float t = GetTransitionTime(currentMode);
    // Listeners hear only of shares between 0 and 1, not of the end, and before the live values
    // move.
    if (t > 0 && t < 1) TransitCallback(currentMode, t);

    const ParamSet& wanted = Params.at(currentMode);
    // Goes on after the blend with a share of 1, which lets later edits through. Each live key
    // must be in both the old values and the wanted set.
    for (auto& [key, live] : currParams) live.Interpolate(oldParams.at(key), wanted.at(key), t);
}

// Adds and overwrites; keys that only the target has stay.
void Config::CopyParams(const ParamSet& from, ParamSet& to) {
    for (const auto& [key, param] : from) to[key].Set(param);
}

const Param& Config::LiveParam(Name key) const {
    const Param* param = currParams.Find(key);
    if (!param) throw Error("{} has no parameter \"{}\"", Class().Name(), key);
    return *param;
}

Param* Config::Stored(Name set, Name key) {
    ParamSet* params = Params.Find(set);
    return params ? params->Find(key) : nullptr;
}

const Param* Config::Stored(Name set, Name key) const {
    const ParamSet* params = Params.Find(set);
    return params ? params->Find(key) : nullptr;
}

bool Config::GetBool(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param && param->As<BoolParam>().value;
}

float Config::GetFloat(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? param->As<RangeParam>().value : kMissingNumber;
}

float Config::GetFloatMin(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? param->As<RangeParam>().min : kMissingNumber;
}

float Config::GetFloatMax(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? param->As<RangeParam>().max : kMissingNumber;
}

Vec3 Config::GetVector3(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? param->As<Vector3Param>().value : Vec3();
}

Vec2 Config::GetVector2(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? param->As<Vector2Param>().value : Vec2();
}

std::optional<std::string> Config::GetString(Name set, Name key) const {
    const Param* param = Stored(set, key);
    return param ? std::optional(param->As<StringParam>().value) : std::nullopt;
}

std::optional<std::string> Config::GetSelection(Name set, Name key) const {
    const Param* param = Stored(set, key);
    if (!param) return std::nullopt;
    const auto& selection = param->As<SelectionParam>();
    // The parameter holds the list of choices and the index of the chosen one.
    return selection.value.at(selection.index);
}

void Config::SetBool(Name set, Name key, bool value) {
    if (Param* param = Stored(set, key)) param->As<BoolParam>().value = value;
}

void Config::SetFloat(Name set, Name key, float value) {
    if (Param* param = Stored(set, key)) param->As<RangeParam>().value = value;
}

void Config::SetVector3(Name set, Name key, Vec3 value) {
    if (Param* param = Stored(set, key)) param->As<Vector3Param>().value = value;
}

void Config::SetVector2(Name set, Name key, Vec2 value) {
    if (Param* param = Stored(set, key)) param->As<Vector2Param>().value = value;
}

void Config::SetString(Name set, Name key, const std::string& value) {
    if (Param* param = Stored(set, key)) param->As<StringParam>().value = value;
}

void Config::SetSelection(Name set, Name key, int index) {
    if (Param* param = Stored(set, key)) param->As<SelectionParam>().index = index;
}

void Config::SetSelection(Name set, Name key, const std::string& item) {
    const Param* param = Stored(set, key);
    const int index = param ? IndexOf(param->As<SelectionParam>().value, item) : -1;
    // An item that is not in the list leaves the choice as it was.
    if (index >= 0) SetSelection(set, key, index);
}

}  // namespace Game::Character

/*
 * Answers queries for named controls from one of two sources, chosen by Mobile on each call. On
 * touch devices the query goes on to MobileControls. Otherwise the mouse axes come from the
 * mouse's motion, and any other name is looked up in the pack's key table. That table is read on
 * the first such lookup and then shared by axes and buttons, while gestures yield zero without
 * touch.
 */
#include "game/camera_input/input/input_wrapper.hpp"

#include "engine/input/devices.hpp"
#include "game/camera_input/touch/mobile_controls.hpp"

using namespace engine;
using Game::Character::Touch::MobileControls;

namespace Game::Character {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

PerRun<Json> deviceControls;

/// Whether the test holds for the key that makes the control positive (side 0) or negative (side 1).
bool KeyOf(std::string_view control, std::size_t side, bool (*test)(std::string_view)) {
    // Loaded on first use, so a run that asks only for touch controls or mouse axes does not read
    // the file. A control that is absent, or that has no key for this side, counts as not held.
    if (deviceControls->IsNull()) *deviceControls = Pack::ReadJson("device_controls.data.json");
    const Json* keys = deviceControls->Find(control);
    return keys && side < keys->AsArray().size() && test(keys->AsArray()[side].AsString());
}

}  // namespace

float InputWrapper::GetAxis(std::string_view key) {
    if (*Mobile) return MobileControls::Instance()->GetAxis(key);
    if (key == "Mouse X") return Mouse::Motion().x * kAxisPerPixel;
    if (key == "Mouse Y") return Mouse::Motion().y * kAxisPerPixel;
    if (key == "Mouse ScrollWheel") return Mouse::Wheel() * kAxisPerNotch;
    // The difference of two bools gives 1, 0 or -1, so opposite keys held together cancel out. A
    // control with a single key can only reach 1.
    return static_cast<float>(KeyOf(key, 0, Keys::Held) - KeyOf(key, 1, Keys::Held));
}

bool InputWrapper::GetButton(std::string_view key) {
    return *Mobile ? MobileControls::Instance()->GetButton(key) : KeyOf(key, 0, Keys::Held);
}

bool InputWrapper::GetButtonDown(std::string_view key) {
    return *Mobile ? MobileControls::Instance()->GetButtonDown(key) : KeyOf(key, 0, Keys::Pressed);
}

bool InputWrapper::GetButtonUp(std::string_view key) {
    return *Mobile ? MobileControls::Instance()->GetButtonUp(key) : KeyOf(key, 0, Keys::Released);
}

float InputWrapper::GetZoom(std::string_view key) { return *Mobile ? MobileControls::Instance()->GetZoom(key) : 0; }

float InputWrapper::GetRotation(std::string_view key) {
    return *Mobile ? MobileControls::Instance()->GetRotation(key) : 0;
}

Vec2 InputWrapper::GetPan(std::string_view key) { return *Mobile ? MobileControls::Instance()->GetPan(key) : Vec2{}; }

}  // namespace Game::Character

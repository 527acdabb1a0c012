#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// The named controls of the developer presets: the keyboard's and the mouse's, or else the touch framework's.
/// The pack's "device_controls.data.json" says which keys bear which name.
class InputWrapper {
public:
    static inline engine::PerRun<bool> Mobile;

    static float GetAxis(std::string_view key);
    /// "Mouse X" and "Mouse Y".
    static engine::Vec2 MouseAxes() { return {GetAxis("Mouse X"), GetAxis("Mouse Y")}; }
    static bool GetButton(std::string_view key);
    static bool GetButtonDown(std::string_view key);
    static bool GetButtonUp(std::string_view key);

    // Gestures, which keyboard and mouse do not make.

    static float GetZoom(std::string_view key);
    static float GetRotation(std::string_view key);
    static engine::Vec2 GetPan(std::string_view key);
};

}  // namespace Game::Character

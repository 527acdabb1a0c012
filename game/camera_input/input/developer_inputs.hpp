#pragma once

#include "game/camera_input/input/game_input.hpp"

namespace Game::Character {

/// What the presets of the demo scenes share. They read `InputWrapper`.
class DeveloperInput : public GameInput {
protected:
    /// Write the slot unless the value is zero, and tell whether it was not.
    static bool SetUnlessZero(InputArray& inputs, InputType type, float value);
    static bool SetUnlessZero(InputArray& inputs, InputType type, engine::Vec2 value);
    /// Writes `Zoom` and `Rotate` from two fingers, and tells whether they turned.
    static bool ReadPinchAndTwist(InputArray& inputs);

    void ReadMoveStick(InputArray& inputs);
    /// Smoothed if the hub says so. Call it once a frame.
    engine::Vec2 FilterMouse();

private:
    InputFilter mouseFilter{10, 0.5f};
};

/// The preset of the first-person view.
class FPSInput final : public DeveloperInput {
public:
    static void Describe(engine::Type<FPSInput>& type);

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(InputArray& inputs) override;

    bool AlwaysAim = false;
};

/// The preset of the orbit viewer.
class OrbitInput final : public DeveloperInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(InputArray& inputs) override;

private:
    bool MiddleDoubleClicked();

    /// Seconds since the last middle click.
    float doubleClickTimeout = engine::kInfinity;
};

/// Which motion of the mouse turns a view from above, and which way.
enum class MousePanRotDirection { Vertical_D = -2, Horizontal_L = -1, Horizontal_R = 1, Vertical_U = 2 };

/// What the presets of the two views from above share.
class TopDownInput : public DeveloperInput {
public:
    static void Describe(engine::Type<TopDownInput>& type);

    MousePanRotDirection MouseRotateDirection{};

protected:
    void ReadMouseTurnAndZoom(InputArray& inputs) const;
    static void ReadKeyTurn(InputArray& inputs);
    static void ReadResetAndJump(InputArray& inputs);
    static void SetWaypointUnderMouse(InputArray& inputs);
};

enum class MoveMethod { Waypoint, Stick };

/// The preset of the top-down follow camera.
class RPGInput final : public TopDownInput {
public:
    static void Describe(engine::Type<RPGInput>& type);

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputArray& inputs) override;

    MoveMethod MoveOption = MoveMethod::Waypoint;
};

/// The preset of the strategy camera.
class RTSInput final : public TopDownInput {
public:
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(InputArray& inputs) override;

private:
    void ReadMousePan(InputArray& inputs, engine::Vec2 mouse);

    /// Seconds for which "Pan" has been held.
    float panTimeout = 0;
};

}  // namespace Game::Character

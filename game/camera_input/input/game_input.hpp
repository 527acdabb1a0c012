#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/camera_input/input/input_slots.hpp"

namespace Game::Character {

/// An input preset: it sits beside the hub and turns controls into slot values once a frame.
class GameInput : public engine::Component {
public:
    virtual InputPreset PresetType() const = 0;
    /// Whether the hub makes all slots invalid before each update.
    virtual bool ResetInputArray() const { return true; }
    virtual void UpdateInput(InputArray& inputs) = 0;

    /// The nearest solid point under a pixel. None when the ray meets nothing at all, and the origin when it meets
    /// only what the camera passes through.
    static std::optional<engine::Vec3> FindWaypointPosition(engine::Vec2 screenPoint);

protected:
    /// Does nothing to a disabled slot.
    static void SetInput(InputArray& inputs, InputType type, InputSlot::Boxed value);
    /// Writes the smoothed stick to `Move`.
    void SetMove(InputArray& inputs, engine::Vec2 stick);

private:
    InputFilter padFilter{10, 0.6f};
};

/// The game's preset, which reads the on-screen controls.
class ThirdPersonInput final : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;

    // The names of the controls that it reads.
    static constexpr std::string_view HorizontalRName = "Horizontal_R";
    static constexpr std::string_view VerticalRName = "Vertical_R";
    static constexpr std::string_view MouseXName = "Mouse X";
    static constexpr std::string_view MouseYName = "Mouse Y";
    static constexpr std::string_view HorizontalName = "Horizontal";
    static constexpr std::string_view VerticalName = "Vertical";
    static constexpr std::string_view ResetName = "Reset";
    static constexpr std::string_view AimName = "Aim";
    static constexpr std::string_view FireName = "Fire";
    static constexpr std::string_view CrouchName = "Crouch";
    static constexpr std::string_view WalkName = "Walk";
    static constexpr std::string_view JumpName = "Jump";
    static constexpr std::string_view SprintName = "Sprint";
    static constexpr std::string_view JabName = "Jab";
    static constexpr std::string_view CrossName = "Cross";
    static constexpr std::string_view ShootRopeName = "ShootRope";
    static constexpr std::string_view FlyName = "Fly";
    static constexpr std::string_view ActionName = "Action";
};

/// A preset whose slots are written from outside, whether or not they are enabled, and stay valid.
class CustomInput final : public GameInput {
public:
    static void Describe(engine::Type<CustomInput>& type);

    InputPreset PresetType() const override { return InputPreset::Custom; }
    bool ResetInputArray() const override { return false; }
    void UpdateInput(InputArray& /*inputs*/) override {}

    void OnPan(engine::Vec2 value) { Write(InputType::Pan, value); }
    void OnZoom(float value) { Write(InputType::Zoom, value); }
    void OnRotate(engine::Vec2 value) { Write(InputType::Rotate, value); }
    void OnMove(engine::Vec2 value) { Write(InputType::Move, value); }
    void OnAim(bool value) { Write(InputType::Aim, value); }
    void OnFire(bool value) { Write(InputType::Fire, value); }
    void OnCrouch(bool value) { Write(InputType::Crouch, value); }
    void OnWalk(bool value) { Write(InputType::Walk, value); }
    void OnSprint(bool value) { Write(InputType::Sprint, value); }
    void OnJump(bool value) { Write(InputType::Jump, value); }
    void OnDie(bool value) { Write(InputType::Die, value); }
    /// Takes the point under the mouse, whatever it is given.
    void OnWaypoint(engine::Vec3 ignored);

private:
    static void Write(InputType type, InputSlot::Boxed value);
};

}  // namespace Game::Character

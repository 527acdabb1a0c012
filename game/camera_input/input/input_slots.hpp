#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// The input slots. `Pan`, `Rotate` and `Move` hold a `Vec2`, `Zoom` a float, `WaypointPos` a `Vec3`, the rest a bool.
enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,
};

/// `CameraMove` is the slots from `Pan` to `Aim`, and `Character` those from `Fire` to `Action`.
enum class InputGroup { CameraMove, Character, All, None };

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

/// One slot of the input hub.
struct InputSlot {
    using Boxed = std::variant<std::monostate, bool, float, engine::Vec2, engine::Vec3>;

    void Write(Boxed value) {
        Value = value;
        Valid = true;
    }

    /// Whether the preset has written it since the slots were last reset.
    bool Valid = false;
    InputType Type = InputType::Pan;
    Boxed Value;
    /// Whether the preset may write it.
    bool Enabled = true;
};

/// The slots, by `InputType`.
using InputArray = std::array<InputSlot, static_cast<int>(InputType::InputLast) + 1>;

}  // namespace Game::Character

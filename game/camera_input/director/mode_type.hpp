#pragma once

namespace Game::Character::Modes {

/// Names the camera modes.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
    Shark,
};

}  // namespace Game::Character::Modes

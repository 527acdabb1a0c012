#pragma once

#include "game/camera_input/config/config.hpp"

namespace Game::Character {

/// The parameters of the camera on foot.
class ThirdPersonConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The same for big characters.
class ThirdPersonConfigBIG final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera behind a vehicle.
class CarConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera in the air.
class FlyConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera behind the shark.
class SharkConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera that circles the dead.
class DeadConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera collision.
class CollisionConfig final : public Config {
    Sets DefaultSets() const override;
};

}  // namespace Game::Character

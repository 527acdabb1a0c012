#pragma once

#include "game/camera_input/config/config.hpp"

namespace Game::Character {

/// The parameters of the first-person view.
class FPSConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the top-down follow camera.
class RPGConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the strategy camera.
class RTSConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the orbit viewer.
class OrbitConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the camera that turns on the spot.
class LookAtConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The parameters of the free camera.
class DebugConfig final : public Config {
    Sets DefaultSets() const override;
};

/// The one parameter of the mode that does nothing.
class EmptyConfig final : public Config {
    Sets DefaultSets() const override;
};

}  // namespace Game::Character

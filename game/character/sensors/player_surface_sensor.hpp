#pragma once

#include "game/character/sensors/surface_sensor.hpp"

namespace Game::Character {

class Player;

/// The hero's sensor, which also drowns a hero who sits in a sunken vehicle and feeds the underwater look.
class PlayerSurfaceSensor final : public SurfaceSensor {
public:
    static void Describe(engine::Type<PlayerSurfaceSensor>& type);

    engine::Ref<Player> player;

private:
    void OnStep() override;
};

}  // namespace Game::Character

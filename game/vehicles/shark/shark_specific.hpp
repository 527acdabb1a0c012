#pragma once

#include "game/vehicles/control/vehicle_specific.hpp"

namespace engine {
class Particles;
}

namespace Game::Vehicle {

/// The swimming model of a shark, with the bubbles that trail it.
class SharkSpecific final : public VehicleSpecific {
public:
    static void Describe(engine::Type<SharkSpecific>& type);

    engine::Ref<engine::Particles> bubblesParticleSystem;
};

}  // namespace Game::Vehicle

#pragma once

#include "engine/engine.hpp"

namespace Game::Effects {

/// How hard a blast or a kick pushes each kind of target.
struct ForceMultipliers {
    static void Describe(engine::Type<ForceMultipliers>& type);

    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    /// Props.
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

}  // namespace Game::Effects

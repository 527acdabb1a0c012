#pragma once

#include "engine/engine.hpp"

namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils {

/// The last is both of the others at once.
enum class RocketRegime { BigRocket, SmallRockets, Holocaust };

/// What one press of the missile button fires and costs.
struct LaunchParameters {
    static void Describe(engine::Type<LaunchParameters>& type);

    RocketRegime rigime = RocketRegime::BigRocket;
    int NumberOfSmallRockets = 0;
    float staminaPerLaunch = 0;
};

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles::Utils

#pragma once

#include "game/vehicles/control/vehicle_specific.hpp"

namespace engine {
class Animator;
}

namespace Game::Vehicle {

/// The seat model of a helicopter, whose cabin opens for getting in and out.
class HelicopterSpecific final : public VehicleSpecific {
public:
    static constexpr const char* EnterAnimatorBool = "EnterIn";
    static constexpr const char* OpenCabineTrigger = "Open";

    static void Describe(engine::Type<HelicopterSpecific>& type);

    engine::Ref<engine::Animator> CabinAnimator;
    /// Seconds.
    float GetOutAnimationTime = 2;
};

}  // namespace Game::Vehicle

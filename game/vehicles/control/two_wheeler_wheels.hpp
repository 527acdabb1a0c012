#pragma once

#include "game/vehicles/car/wheels.hpp"

// The wheels of a bicycle or a motorcycle: one in front that steers, one at the rear that drives.

namespace Game::Vehicle {

/// Sorts a two-wheeler's wheels: the front one is the first of `steering`, the rear one any other.
void SortBikeWheels(const engine::Ref<SteeringWheels>& steering, const std::vector<engine::Ref<engine::Wheel>>& wheels,
                    engine::Ref<engine::Wheel>& front, engine::Ref<engine::Wheel>& rear);
/// Brakes a two-wheeler by its throttle: a closed one brakes a little on both wheels, a reversed one while it still
/// rolls ahead brakes most at the rear, and any other none. Tells whether it brakes.
bool BrakeBikeWheels(engine::Wheel& front, engine::Wheel& rear, float throttle, bool reversing, float brake);
/// The torque on a two-wheeler's rear wheel while it reverses: `torque` below the top speed backwards, none at or above
/// it. The speed backwards is negative.
float ReverseTorque(float speedKmh, float topSpeedKmh, float torque);
/// Takes the drive off a two-wheeler's wheels, leaves them fully braked, and lets go of them.
void ReleaseBikeWheels(engine::Ref<engine::Wheel>& front, engine::Ref<engine::Wheel>& rear, float brake);

}  // namespace Game::Vehicle

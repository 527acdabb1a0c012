/*
 * Lists the multipliers as described fields of their type.
 */
#include "game/weapons/explosions/force_multipliers.hpp"

namespace Game::Effects {

DESCRIBE(ForceMultipliers) { FIELDS(none, car, motorcycle, human, ragdoll, PDO, hevyVehicle); }

}  // namespace Game::Effects

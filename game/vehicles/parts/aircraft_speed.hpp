#pragma once

#include "engine/engine.hpp"

namespace Game::Vehicle {

/// Marks an aircraft; it has no behaviour.
class AircraftSpeed final : public engine::Component {};

}  // namespace Game::Vehicle

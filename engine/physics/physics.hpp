#pragma once

// All that the game uses of physics. docs/physics.md explains it.

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/wheel.hpp"

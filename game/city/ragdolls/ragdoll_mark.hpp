#pragma once

#include "engine/engine.hpp"

namespace Game::Enemy {

/// Marks the hips of a dead body.
class RagdollMark final : public engine::Component {};

}  // namespace Game::Enemy

#pragma once

#include "engine/engine.hpp"

namespace engine {
class Body;
}

namespace Game::Character {

class Player;

/// One pull of the rope, and what it does to each kind of thing.
struct Yank {
    void Drag(engine::Object& thing) const;

    /// Changes of velocity: towards the hero, and upwards.
    engine::Vec3 pull;
    engine::Vec3 lift;
    engine::Vec3 hitPoint;
    /// From the collider that was hit to `hitPoint`.
    engine::Vec3 hitOffset;
    engine::Ref<Player> player;
};

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"
#include "game/camera_input/director/mode_type.hpp"

namespace Game::Character {

/// Lets the camera pass through the colliders on its object.
class IgnoreCollision final : public engine::Component {
public:
    static void Describe(engine::Type<IgnoreCollision>& type);

    bool IsWorkingForCurrentCamera() const;

    /// The modes in which it does so; none means all.
    std::vector<Modes::Type> NeededCameraMods;
};

/// Marks an object that fades, instead of pushing the camera in, while it is in the way.
class TransparentCollision final : public engine::Component {};

}  // namespace Game::Character

#pragma once

#include "engine/engine.hpp"

namespace Game::Mission {

/// A place and a facing in a mission's arena.
struct MissionPoint {
    static void Describe(engine::Type<MissionPoint>& type);

    engine::Vec3 position;
    engine::Quat rotation = engine::kNoRotation;
};

}  // namespace Game::Mission

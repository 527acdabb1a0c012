#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Weapons {

/// Plays its particles at a muzzle.
class GunSFX : public engine::Component {
public:
    void Emit(engine::Vec3 position, engine::Vec3 direction);
};

/// Sends a streak along a shot. The one that is placed in the scene serves shots without a tracer of their own.
class TraceSFX final : public GunSFX {
public:
    static engine::Ref<TraceSFX> Instance() { return Service<TraceSFX>::Required(); }

private:
    void OnCreate() override { Service<TraceSFX>::RegisterFirst(this); }
};

}  // namespace Game::Weapons

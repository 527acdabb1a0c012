/*
 * Places the emitter and turns it along the shot before playing, so the particles start out in
 * that direction.
 */
#include "game/weapons/effects/shot_effects.hpp"

#include "engine/effects/particles.hpp"

using namespace engine;

namespace Game::Weapons {

REGISTER_TYPE(GunSFX);
REGISTER_TYPE(TraceSFX);

void GunSFX::Emit(Vec3 position, Vec3 direction) {
    Host().SetPose(position, Facing(direction));
    if (const auto particles = FindInChildren<Particles>()) particles->Play();
}

}  // namespace Game::Weapons

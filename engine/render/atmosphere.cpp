/*
 * Keeps the enabled atmospheres in the order they were enabled, and picks the current one from
 * them.
 */
#include "engine/render/atmosphere.hpp"

namespace engine {

namespace {

PerRun<std::vector<Atmosphere*>> liveAtmospheres;
PerRun<Atmosphere> standIn;

}  // namespace

DESCRIBE(Atmosphere) {
    FIELDS(AmbientSky, AmbientGround, Fog, FogColor, FogStart, FogEnd, SkylineDistance, SkyLow, SkyHigh, SunSize,
           CloudCount, CloudColor, SkyRotation);
    // The game's components read it when they are created.
    type.RunOrder(-1000);
}

Atmosphere& Atmosphere::Current() { return liveAtmospheres->empty() ? *standIn : *liveAtmospheres->back(); }

void Atmosphere::OnEnable() { liveAtmospheres->push_back(this); }

void Atmosphere::OnDisable() { RemoveFirst(*liveAtmospheres, this); }

}  // namespace engine

/*
 * Each light adds itself to the end of a shared list when enabled and takes itself out when
 * disabled.
 */
#include "engine/render/light.hpp"

namespace engine {

namespace {

PerRun<std::vector<Light*>> liveLights;

}  // namespace

DESCRIBE(Light) { FIELDS(Kind, Color, Intensity, Range, Shadows); }

const std::vector<Light*>& Light::All() { return *liveLights; }

void Light::OnEnable() { liveLights->push_back(this); }

void Light::OnDisable() { RemoveFirst(*liveLights, this); }

}  // namespace engine

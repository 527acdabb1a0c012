#include "game/foundation/effects/speed_effect.hpp"

#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/missions/guide/start_plane.hpp"

using namespace engine;

namespace {

/// What the lines show while the hero is still aboard the plane, in units per second.
constexpr float kPlaneSpeed = 200;

void SetDepth(Object& object, float depth) { object.SetLocalPosition({Vec2(object.LocalPosition()), depth}); }

}  // namespace

DESCRIBE(SpeedEffect) {
    FIELDS(lines, minZPos, maxZPos, lineLocalZPos, deltaZ, deltaRot, velocityForMaxEffect, velocityForEnableEffect);
}

float SpeedEffect::HeroSpeed() {
    const auto plane = StartPlane::Instance();
    if (plane && plane->inPlane) return kPlaneSpeed;
    const auto body = Game::Character::PlayerManager::Hero().MainRigidbody();
    return body && body->Host().ActiveInScene() ? body->Speed() : 0;
}

void SpeedEffect::OnFrame() {
    const float strength = Fraction(velocityForEnableEffect, velocityForMaxEffect, HeroSpeed());
    SetDepth(Host(), Lerp(minZPos, maxZPos, strength));
    // At rest the lines lie outside the view, and their camera would only look through every drawer to find nothing.
    if (const Ref<Camera> camera = Host().FindInParents<Camera>(Inactive::Include)) camera->SetEnabled(strength > 0);
    if (strength == 0) return;
    Host().SetEuler({0, 0, jitter.Between(-deltaRot, deltaRot)});
    RandomizeLinesZPositions();
}

void SpeedEffect::RandomizeLinesZPositions() {
    for (const auto& line : lines) SetDepth(*line, lineLocalZPos + jitter.Between(-deltaZ, deltaZ));
}

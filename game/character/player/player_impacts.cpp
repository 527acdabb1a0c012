/*
 * Decides what landings and knocks do to the hero. One of two landing handlers is hooked to the
 * animation controller: the plain one hurts and can turn the hero into a ragdoll, while the
 * superhero one does no damage to the hero itself and can set off a blast. The collision and speed
 * overrides only filter what reaches the base class.
 */
#include "engine/physics/physics.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/explosions/explosion.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// The fastest landing that does not hurt, in metres a second, and the mass at which it hurts by the excess squared.
constexpr float FallVelocityTreshhold = 10;
constexpr float kUsualMass = 75;
/// Seconds.
constexpr float LandingExplosionCooldown = 0.5f;
/// The drop into the scene is no landing: seconds after loading in which the camera, or a superhero, ignores one.
constexpr float kCameraSettlingSeconds = 5;
constexpr float kSuperheroSettlingSeconds = 2;

void DipCamera(float impactSpeed) {
    const auto dip = CameraEffects::EffectManager::Instance()->Create<CameraEffects::Fall>();
    dip->ImpactVelocity = impactSpeed;
    dip->Play();
}

}  // namespace

// The choice is made at the time of the call, so this must run again after useSuperheroLandings
// changes.
void Player::UpdateOnFallImpact() {
    animController->OnFallImpactCallback = {
        this, animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact};
}

void Player::OnFallImpact(Vec3 velocity) {
    const float speed = std::abs(velocity.y);
    // At 14 metres a second the excess is 4, which makes 16 damage at a mass of 75 and 32 at 150.
    // Water takes the harm out of any fall.
    if (const float excess = speed - FallVelocityTreshhold; excess > 0 && !IsInWater) {
        OnHit(DamageType::Collision, nullptr, excess * excess * rigidbody->Mass / kUsualMass, Host().Position(),
              Host().Up());
        // Asked after the hit, which may have killed the hero.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    if (Time::SinceSceneLoad() > kCameraSettlingSeconds) DipCamera(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocity) {
    // With the default weights (0, 1, 0) a velocity of (6, -8, 0) counts as 8: sideways speed adds
    // nothing.
    const float speed = Length(velocity * TriggerSpeedMults);
    if (Time::SinceSceneLoad() < kSuperheroSettlingSeconds || speed < TriggerSpeed || IsInWater) return;
    DipCamera(speed);
    MakeLandingBlast();
}

void Player::MakeLandingBlast() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion ||
        Time::Now() - lastLandingExplosionTime < LandingExplosionCooldown)
        return;
    // Takes the height from the sensed ground instead of the hero's own position, so the blast
    // sits on the surface; the offset then lifts it a little.
    const Vec3 ground = WithY(Host().Position(), animController->SurfaceSensor->CurrGroundSurfaceHeight());
    const auto blast = GlobalComponent::PoolManager::Instance()->GetFromPool<Effects::Explosion>(
        LandingExplosionPrefab, ground + LandingExplosionOffset);
    blast->Init(this, {Host()});
    lastLandingExplosionTime = Time::Now();
}

void Player::OnCollisionBegin(const Collision& collision) {
    const int layer = collision.object->Layer();
    if (layer == Layers::Named("SmallDynamic") || IsSwiming) return;
    // With superhero landings on, only BigDynamic objects get through to the base class.
    if (animController->useSuperheroLandings && layer != Layers::Named("BigDynamic")) return;
    Human::OnCollisionBegin(collision);
}

void Player::OnCollisionSpecific(const Collision& collision) {
    // Transformers skip this altogether; for others the current animation state decides.
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(collision);
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

}  // namespace Game::Character

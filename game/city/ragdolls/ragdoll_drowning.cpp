/*
 * Pushes the hips up on each step while they are below the water height, and caps their speed so
 * that the body drifts up slowly instead of shooting out. Steps do nothing until Init has supplied
 * the hips.
 */
#include "game/city/ragdolls/ragdoll_drowning.hpp"

#include "engine/physics/body.hpp"

using namespace engine;

namespace Game::Enemy {
namespace {

/// Newtons, and metres a second.
constexpr float FloatingForce = 1100;
constexpr float ClampVelocity = 0.5f;

}  // namespace

REGISTER_TYPE(RagdollDrowning);

void RagdollDrowning::Init(Ref<Object> ragdollHips, float height) {
    waterHight = height;
    hips = ragdollHips->Find<Body>();
    hips->SetVelocity(kZero);
}

void RagdollDrowning::OnStep() {
    if (!hips || hips->Host().Position().y >= waterHight) return;
    hips->AddForce(kUp * FloatingForce);
    hips->SetVelocity(LimitLength(hips->Velocity(), ClampVelocity));
}

}  // namespace Game::Enemy

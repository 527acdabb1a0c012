/*
 * Plays and stops a list of particle systems as the hero's super flight begins and ends. The base
 * class owns the lifecycle: it stops the effects and subscribes on start, then stops and
 * unsubscribes on destruction, while a derived class supplies the events through the two virtual
 * methods. Handlers are bound to the component itself, so what is added on start has to be removed
 * when the component goes.
 */
#include "game/foundation/effects/triggerable_vfx.hpp"

#include "engine/effects/particles.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/services/game_manager.hpp"

using namespace engine;
using Game::Character::PlayerManager;
using Game::Managers::GameManager;

DESCRIBE(TriggerableVFX) { FIELDS(ShowDebug, ParticleSystems); }

void TriggerableVFX::OnStart() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && *GameManager::ShowDebugs) Log::Info("{} starts its effects", Host().Name());
    for (const auto& particles : ParticleSystems) particles->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && *GameManager::ShowDebugs) Log::Info("{} stops its effects", Host().Name());
    for (const auto& particles : ParticleSystems) {
        if (particles) particles->Stop();
    }
}

REGISTER_TYPE(VFXTriggerableOnFly);

void VFXTriggerableOnFly::OnStart() {
    // The start event may have been raised before this component subscribed, so a flight already
    // under way is picked up here. This override replaces the base start, which would stop the
    // effects.
    if (PlayerManager::Instance()->AnimationController->IsSuperFlying) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const auto players = PlayerManager::Instance();
    players->DefaulAnimationController->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    players->DefaulAnimationController->StopSuperFlyEvent.Add(this, &TriggerableVFX::StopVFX);
    players->DefaulPlayer->PlayerDisableEvent.Add(this, &TriggerableVFX::StopVFX);
    players->DefaulPlayer->PlayerEnableEvent.Add(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    const auto players = PlayerManager::Instance();
    // During destruction the manager or the default player may be missing, and the events are then
    // left alone.
    if (!players || !players->DefaulPlayer) return;
    players->DefaulAnimationController->StartSuperFlyEvent.RemoveAll(this);
    players->DefaulAnimationController->StopSuperFlyEvent.RemoveAll(this);
    players->DefaulPlayer->PlayerDisableEvent.RemoveAll(this);
    players->DefaulPlayer->PlayerEnableEvent.RemoveAll(this);
}

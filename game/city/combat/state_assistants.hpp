#pragma once

#include <optional>

#include "engine/animation/listeners.hpp"
#include "game/character/damage/attack_state.hpp"

namespace Game::Enemy {

/// Paces a fighter's shooting state by the weapon in hand, and fires once in each pass.
class NPCShootingAssistant final : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateProgress& state) override;
    void OnUpdate(engine::Animator& animator, const engine::StateProgress& state) override;

private:
    int passesFired = 0;
};

/// Starts the blow that a fighter's melee state shows, once for each entry.
class NPCMeleeHitAssistant final : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateProgress& state) override;
    void OnUpdate(engine::Animator& animator, const engine::StateProgress& state) override;

private:
    /// Until it has been struck.
    std::optional<MeleeAttackState> blow;
};

/// Lets a driver move again once he has been pulled out of his vehicle.
class ForceGetOutReset final : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateProgress& state) override;
    void OnUpdate(engine::Animator& animator, const engine::StateProgress& state) override;

private:
    bool released = false;
};

}  // namespace Game::Enemy

#pragma once

#include "engine/animation/listeners.hpp"

namespace Game::Weapons {

class WeaponController;

/// On the shooting states: paces the animation by the weapon and performs the holder's request once in each pass.
class ShootingAssistant final : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateProgress& state) override;
    void OnUpdate(engine::Animator& animator, const engine::StateProgress& state) override;

private:
    /// The share of the state after which it fires again.
    static constexpr float kRearmTime = 0.9f;

    engine::Ref<WeaponController> weaponController;
    bool fired = false;
};

/// On the melee states: starts the swing that the parameter "Melee" names.
class MeleeHitAssistant final : public engine::StateBehaviour {
public:
    void OnEnter(engine::Animator& animator, const engine::StateProgress& state) override;
    void OnUpdate(engine::Animator& animator, const engine::StateProgress& state) override;

private:
    engine::Ref<WeaponController> weaponController;
    int meleeAttackState = 0;
    bool fired = false;
};

}  // namespace Game::Weapons

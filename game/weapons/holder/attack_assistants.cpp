/*
 * Lets animation states trigger attacks: the holder records a request, the animator enters a
 * state, and the state's first update calls the holder back. Both behaviours find the holder again
 * on entry and do nothing without one.
 */
#include "game/weapons/holder/attack_assistants.hpp"

#include "engine/animation/animator.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Weapons {

REGISTER_TYPE(ShootingAssistant);

void ShootingAssistant::OnEnter(Animator& animator, const StateProgress& /*state*/) {
    fired = false;
    weaponController = animator.Find<WeaponController>();
    if (!weaponController) return Log::Error("Can't find WeaponController");
    // A delay of 0.25 gives a speed of 4, so a weapon with a shorter delay plays faster.
    if (const auto weapon = weaponController->currentWeapon) animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
}

void ShootingAssistant::OnUpdate(Animator& /*animator*/, const StateProgress& state) {
    if (weaponController && !std::exchange(fired, true)) weaponController->AttackWithWeapon();
    if (state.time > kRearmTime) fired = false;
}

REGISTER_TYPE(MeleeHitAssistant);

void MeleeHitAssistant::OnEnter(Animator& animator, const StateProgress& /*state*/) {
    fired = false;
    // Read once on entry, so a later change of the parameter does not alter this swing.
    meleeAttackState = animator.Int("Melee");
    weaponController = animator.Find<WeaponController>();
    if (!weaponController && *Managers::GameManager::ShowDebugs) Log::Error("Can't find WeaponController");
}

void MeleeHitAssistant::OnUpdate(Animator& /*animator*/, const StateProgress& /*state*/) {
    // Only OnEnter clears the flag, so each entry gives one swing.
    if (weaponController && !std::exchange(fired, true)) weaponController->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace Game::Weapons

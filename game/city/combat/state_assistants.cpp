/*
 * Ties a fighter's attacks to the progress of his animation states. On entry each behaviour resets
 * what it remembers, and its updates then act at chosen moments of the clip. The two attack
 * behaviours look up the weapon controller through the animator's parents each time, and do
 * nothing to a weapon when there is none.
 */
#include "game/city/combat/state_assistants.hpp"

#include "engine/animation/animator.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/npcs/base_npc.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

/// The share of a clip after which it counts as played.
constexpr float kPassEnd = 0.9f;

/// None unless the animator's character is in a fight.
Ref<SmartHumanoidWeaponController> WeaponsOf(const Animator& animator) {
    const auto npc = animator.FindInParents<BaseNPC>();
    const auto smart = npc ? npc->SmartController() : nullptr;
    return smart ? smart->WeaponController : nullptr;
}

}  // namespace

REGISTER_TYPE(NPCShootingAssistant);

void NPCShootingAssistant::OnEnter(Animator& animator, const StateProgress& /*state*/) {
    passesFired = 0;
    const auto weapons = WeaponsOf(animator);
    const auto weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    // The speed is the reciprocal of the delay, so a delay of 0.5 gives 2. A delay of zero would
    // divide by zero and leaves the parameter unchanged.
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
}

void NPCShootingAssistant::OnUpdate(Animator& animator, const StateProgress& state) {
    // At time 0 this is floor(-0.9) + 2 = 1, which differs from the 0 set on entry, so the first
    // update fires. It becomes 2 at 0.9 and 3 at 1.9, firing once at each step.
    const int passesBegun = FloorToInt(state.time - kPassEnd) + 2;
    if (std::exchange(passesFired, passesBegun) == passesBegun) return;
    if (const auto weapons = WeaponsOf(animator)) weapons->InvokedAttack();
}

REGISTER_TYPE(NPCMeleeHitAssistant);

void NPCMeleeHitAssistant::OnEnter(Animator& animator, const StateProgress& /*state*/) {
    // Read once on entry, so a later change of the parameter does not alter this blow.
    blow = static_cast<MeleeAttackState>(animator.Int("Melee"));
}

void NPCMeleeHitAssistant::OnUpdate(Animator& animator, const StateProgress& /*state*/) {
    if (!blow) return;
    if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(*blow);
    // The blow is used up even when no controller was found, so it cannot land late.
    blow.reset();
}

REGISTER_TYPE(ForceGetOutReset);

void ForceGetOutReset::OnEnter(Animator& /*animator*/, const StateProgress& /*state*/) { released = false; }

void ForceGetOutReset::OnUpdate(Animator& animator, const StateProgress& state) {
    if (released || state.time <= kPassEnd) return;
    // Cleared once per entry; after that the flag may be set anew without this state undoing it.
    animator.SetBool("ForceGet", false);
    released = true;
}

}  // namespace Game::Enemy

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

/// Paces a fighter's shooting state by the weapon in hand, and fires once in each pass.
class NPCShootingAssistant final : public StateBehaviour {
    void OnEnter(Animator& animator, const StateProgress& /*state*/) override {
        passesFired = 0;
        const auto weapons = WeaponsOf(animator);
        const auto weapon = weapons ? weapons->CurrentWeapon() : nullptr;
        if (weapon && weapon->AttackDelay > 0) animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
    }

    void OnUpdate(Animator& animator, const StateProgress& state) override {
        const int passesBegun = FloorToInt(state.time - kPassEnd) + 2;
        if (std::exchange(passesFired, passesBegun) == passesBegun) return;
        if (const auto weapons = WeaponsOf(animator)) weapons->InvokedAttack();
    }

    int passesFired = 0;
};

/// Starts the blow that a fighter's melee state shows, once for each entry.
class NPCMeleeHitAssistant final : public StateBehaviour {
    void OnEnter(Animator& animator, const StateProgress& /*state*/) override {
        blow = static_cast<MeleeAttackState>(animator.Int("Melee"));
    }

    void OnUpdate(Animator& animator, const StateProgress& /*state*/) override {
        if (!blow) return;
        if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(*blow);
        blow.reset();
    }

    /// Until it has been struck.
    std::optional<MeleeAttackState> blow;
};

/// Lets a driver move again once he has been pulled out of his vehicle.
class ForceGetOutReset final : public StateBehaviour {
    void OnEnter(Animator& /*animator*/, const StateProgress& /*state*/) override { released = false; }

    void OnUpdate(Animator& animator, const StateProgress& state) override {
        if (released || state.time <= kPassEnd) return;
        animator.SetBool("ForceGet", false);
        released = true;
    }

    bool released = false;
};

REGISTER_TYPE(NPCShootingAssistant);
REGISTER_TYPE(NPCMeleeHitAssistant);
REGISTER_TYPE(ForceGetOutReset);

}  // namespace Game::Enemy

/*
 * Runs the swings of a melee weapon. `GetMeleeAttackState` draws a swing, and `MeleeAttack`
 * carries out the one whose state it is given, with two timed routines that arm and then disarm
 * its trigger. The damage itself happens in the trigger while it is armed. A player's attack speed
 * shortens both the delay between attacks and the swings, reckoned from values that `InitUpgrades`
 * saves.
 */
#include "game/weapons/melee/melee_weapon.hpp"

#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/melee/melee_damage_trigger.hpp"

using namespace engine;

namespace Game::Weapons {
namespace {

float AttackSpeedOf(const Character::Player& player) {
    return player.stats->GetPlayerStat(Character::Stats::StatsList::MeleeWeaponAttackSpeed);
}

}  // namespace

DESCRIBE(MeleeWeapon::MeleeAnim) { FIELDS(AnimationState, DamageTrigger, AnimationLength); }

DESCRIBE(MeleeWeapon) { FIELDS(MeleeType, MeleeAnimations); }

void MeleeWeapon::OnStart() {
    Archetype = WeaponArchetype::Melee;
    Weapon::OnStart();
    InitUpgrades();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    // An owner who is not a player leaves this empty, and then neither the speed upgrade nor the
    // alarm applies.
    player = WeaponOwner().As<Character::Player>();
    DamageTriggerActivator(true);
}

// The delay and lengths must be saved before `UpdateDelay` overwrites them. The saved lengths keep
// the order of `MeleeAnimations`, because they are matched by index later.
void MeleeWeapon::InitUpgrades() {
    baseDelay = AttackDelay;
    animationsLength.clear();
    for (const MeleeAnim& swing : MeleeAnimations) {
        animationsLength.push_back(swing.AnimationLength);
        swing.DamageTrigger->Init(this);
    }
    if (player) UpdateDelay(AttackSpeedOf(*player));
}

void MeleeWeapon::UpdateStats(Ref<Character::Player> wielder) {
    // An empty `baseDelay` means that `InitUpgrades` has not run yet, and `UpdateDelay` would
    // throw on it.
    if (baseDelay && AttackSpeedOf(*wielder) > meleeWeaponPlayerAttackSpeed) UpdateDelay(AttackSpeedOf(*wielder));
}

// Divides the saved values, not the current ones, so that speeds do not compound. A delay of 1 s
// and a swing of 0.8 s become 0.5 s and 0.4 s at speed 2, and 0.25 s and 0.2 s at a later speed 4.
// The speed must not be zero.
void MeleeWeapon::UpdateDelay(float attackSpeed) {
    meleeWeaponPlayerAttackSpeed = attackSpeed;
    AttackDelay = baseDelay.value() / attackSpeed;
    for (int i = 0; i < Count(MeleeAnimations); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength.at(i) / attackSpeed;
}

void MeleeWeapon::SetDamage(float damage) {
    Damage = damage;
    for (const MeleeAnim& swing : MeleeAnimations) swing.DamageTrigger->Damage = damage;
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& swing : MeleeAnimations) {
        // Switching the weapon on leaves its triggers disarmed too; arming is left to a swing.
        swing.DamageTrigger->SetAttackStatus(false);
        swing.DamageTrigger->Host().SetActive(activate);
        if (activate) swing.DamageTrigger->Damage = Damage;
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    return MeleeAnimations.empty() ? MeleeAttackState::None : Random().Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!Live()) return;
    for (const MeleeAnim& swing : MeleeAnimations) {
        if (static_cast<int>(swing.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        // Both timers start now, so a swing of 1 s can hit from 0.2 s until 1 s.
        Start(TriggerController(swing.DamageTrigger, swing.AnimationLength * kWindUpShare, true));
        Start(TriggerController(swing.DamageTrigger, swing.AnimationLength, false));
        PerformAttackEvent(this);
    }
    // Raised once per call, however many swings share the state.
    HitAlarm();
}

Routine MeleeWeapon::TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Seconds(timer);
    trigger->SetAttackStatus(status);
}

// Hiding the weapon ends its routines, and the fists' triggers are not below it: they would stay armed.
void MeleeWeapon::OnDisable() {
    for (const MeleeAnim& swing : MeleeAnimations) {
        if (swing.DamageTrigger) swing.DamageTrigger->SetAttackStatus(false);
    }
}

void MeleeWeapon::HitAlarm() const {
    if (player) EntityManager::Instance()->OverallAlarm(player, nullptr, Host().Position(), AlarmRange);
}

}  // namespace Game::Weapons

/*
 * Equips an NPC from a pooled weapon case and carries out its attacks with one current weapon.
 * Init borrows the case, which fills the weapon list, and then picks a weapon; DeInit undoes this
 * in reverse. Changing weapons goes through one path that unbinds and hides the old weapon before
 * it shows and binds the new one, so events reach this controller from the current weapon alone.
 * Attacks remember their victim, which lets animation states repeat the attack later without
 * naming a target.
 */
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "game/city/combat/weapon_for_smart_humanoid_npc.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Enemy {

using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;
using GlobalComponent::PoolManager;

namespace {

bool IsSpent(Ref<Weapon> weapon) {
    const auto gun = weapon.As<RangedWeapon>();
    // A weapon that is not a gun never counts as spent.
    return gun && gun->AmmoCount() <= 0;
}

}  // namespace

DESCRIBE(SmartHumanoidWeaponController) {
    FIELDS(DebugLog, WeaponAudio);
    STATE(Weapons);
    GETTERS(CurrentWeapon, CurrentArchetype);
}

void SmartHumanoidWeaponController::Init(Ref<BaseNPC> npc) {
    controllerOwner = npc->StatusNpc;
    const auto usingWeapons = npc->SpecificNpcLinks->UsingWeapons;
    // Without a case the NPC keeps empty hands, and DeInit later finds nothing to return.
    if (!usingWeapons) return;
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(usingWeapons);
    currentInitedWeapons->Host().SetParent(Host(), Keep::Local);
    // This call fills Weapons, so the choice below has to come after it.
    currentInitedWeapons->Init(*npc, this);
    // A sole weapon is taken directly, whatever its type or ammunition, because
    // ActivateWeaponByType does not draw from a list of one.
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(Archetype::Ranged)) {
        ActivateWeaponByType(Archetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = lastVictim = nullptr;
    // The weapon is unbound while the case is still held. Returned to the pool with its handlers
    // in place, it would go on calling this controller for its next user.
    PutWeaponAway();
    if (!currentInitedWeapons) return;
    currentInitedWeapons->DeInit();
    // The exchange empties the member as the case is handed over, so a second DeInit stops at the
    // check above.
    PoolManager::Instance()->ReturnToPool(std::exchange(currentInitedWeapons, nullptr));
}

void SmartHumanoidWeaponController::OnFrame() {
    if (DebugLog && currentWeapon) Log::Info("{}", currentWeapon->Host().Name());
}

SmartHumanoidWeaponController::Archetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : Archetype::Melee;
}

Ref<Weapon> SmartHumanoidWeaponController::FirstUsable(Archetype archetype) const {
    for (const WeaponRef& weapon : Weapons) {
        // List order decides between several weapons of one archetype: the first that is not spent
        // wins.
        if (weapon->Archetype == archetype && !IsSpent(weapon)) return weapon;
    }
    return nullptr;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(Archetype archetype) {
    if (currentWeapon && currentWeapon->Archetype == archetype) return true;
    // With a single weapon the result is false unless that weapon already matches, and the hands
    // stay as they are.
    const WeaponRef weapon = Weapons.size() > 1 ? FirstUsable(archetype) : nullptr;
    if (weapon) ChangeWeapon(weapon);
    return bool(weapon);
}

bool SmartHumanoidWeaponController::HaveWeaponWithArchetype(Archetype archetype) const {
    return bool(FirstUsable(archetype));
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const { return !IsSpent(currentWeapon); }

void SmartHumanoidWeaponController::ChangeWeapon(WeaponRef weapon) {
    // Choosing the weapon already in hand must not run its DeInit and Init again.
    if (weapon == currentWeapon) return;
    PutWeaponAway();
    // ShowWeapon and InstallHandlers both work on currentWeapon, so it is set before either runs.
    currentWeapon = weapon;
    ShowWeapon();
    weapon->Init();
    InstallHandlers();
}

void SmartHumanoidWeaponController::PutWeaponAway() {
    if (!currentWeapon) return;
    // Handlers go first, so nothing that DeInit sets off can reach this controller. HideWeapon
    // reads currentWeapon, which is why that is cleared last.
    currentWeapon->PerformAttackEvent = {};
    currentWeapon->InflictDamageEvent = {};
    if (const auto gun = currentWeapon.As<RangedWeapon>()) gun->RechargeStartedEvent = {};
    currentWeapon->DeInit();
    HideWeapon();
    currentWeapon = nullptr;
}

void SmartHumanoidWeaponController::InstallHandlers() {
    currentWeapon->PerformAttackEvent = {this, &SmartHumanoidWeaponController::PerformAttackEvent};
    currentWeapon->InflictDamageEvent = {this, "hit", &Weapon::DealDamage};
    if (const auto gun = currentWeapon.As<RangedWeapon>())
        gun->RechargeStartedEvent = {this, &SmartHumanoidWeaponController::RechargeStartedEvent};
}

void SmartHumanoidWeaponController::PerformAttackEvent(WeaponRef weapon) const {
    weapon->PlayAttackSound(WeaponAudio);
    const auto effects = Game::Weapons::WeaponManager::Instance();
    // The sound plays even where no effects manager exists; only the muzzle effect depends on it.
    if (const auto gun = weapon.As<RangedWeapon>(); gun && effects) effects->StartShootSFX(gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(WeaponRef weapon) const {
    // The cast needs no check, since InstallHandlers binds this handler to guns alone.
    weapon.As<RangedWeapon>()->PlayRechargeSound(WeaponAudio);
}

void SmartHumanoidWeaponController::HideWeapon() const {
    if (currentWeapon) currentWeapon->Host().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() const {
    if (currentWeapon) currentWeapon->Host().SetActive(true);
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp() const {
    if (const auto gun = currentWeapon.As<RangedWeapon>(); gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) const {
    AttackState state{MeleeAttackState::None, RangedAttackState::None, Game::Weapons::RangedWeaponType::None};
    if (const auto gun = currentWeapon.As<RangedWeapon>()) {
        // The gun's type is reported even when no attack is wanted, whereas a melee weapon's type
        // is filled in only for an attack.
        state.RangedWeaponType = gun->RangedWeaponType;
        if (!attack) return state;
        state.Aim = true;
        state.RangedAttackState = gun->GetRangedAttackState();
        // The owner keeps aiming in any other gun state, but may attack only in Shoot.
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const auto melee = currentWeapon.As<MeleeWeapon>(); melee && attack) {
        state.MeleeWeaponType = melee->MeleeType;
        // A cooldown forces Idle, which fails the strict comparison below, so CanAttack stays
        // false until it ends.
        state.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
    }
    return state;
}

void SmartHumanoidWeaponController::Attack(Ref<HitEntity> victim) {
    // Kept for InvokedAttack, through which the shooting animation fires at the same victim on
    // later passes.
    lastVictim = victim;
    AttackWithWeapon();
}

void SmartHumanoidWeaponController::AttackWithWeapon() const {
    if (currentWeapon && lastVictim) currentWeapon->Attack(controllerOwner, lastVictim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(MeleeAttackState meleeState) const {
    const auto melee = currentWeapon.As<MeleeWeapon>();
    // A blow that comes due while the weapon is hidden is dropped.
    if (melee && melee->Host().ActiveInScene()) melee->MeleeAttack(static_cast<int>(meleeState));
}

}  // namespace Game::Enemy

/*
 * Keeps ammunition in a loaded cartridge and a reserve, and moves rounds between them.
 * RechargeFinish loads from the reserve and Discharge puts the rounds back, and for a finite
 * weapon neither changes the total. CheckRecharge either starts the timed reload or, once the
 * reserve is empty, offers the player a refill. Where EnergyCost is set, the player's stamina pays
 * for the shots instead.
 */
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/weapons/ammo/joint_ammo_container.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {

int RangedWeapon::AmmoInCartridgeCount() const {
    return player && EnergyCost > 0 ? ToInt(player->Stamina().Current / EnergyCost) : ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", ammoInCartridgeCount, Reserve())
                        : std::to_string(ammoInCartridgeCount);
}

// Init gives a container to the player's weapons only, so the others count in their own field.
int RangedWeapon::Reserve() const { return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount; }

void RangedWeapon::AddToReserve(int amount) {
    if (AmmoContainer) {
        AmmoContainer->SetAmmoCount(AmmoContainer->AmmoCount() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

// The reserve is the same for every hero, so whichever plays now stores it: a hero from the shop too.
void RangedWeapon::StoreReserve() const {
    if (AmmoContainer && EnergyCost <= 0 && player && player == &Character::PlayerManager::Hero())
        AmmoContainer->SaveAmmo();
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (player && EnergyCost != 0) {
        // One shot's cost, whatever the amount. The cartridge stays untouched, since
        // AmmoInCartridgeCount works from the stamina.
        player->Stamina().Change(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent(this);
}

void RangedWeapon::CheckRecharge() {
    // Looks at the reserve alone, so rounds still in the cartridge do not prevent this. Unlimited
    // weapons are never exhausted.
    const bool exhausted = IsFiniteAmmo && Reserve() <= 0;
    // Without the IsRecharging test a second routine would start and reset the reload's clock. A
    // cartridge that is only partly used may be reloaded too.
    if (!IsRecharging && !exhausted && ammoInCartridgeCount < AmmoCartridgeCapacity) RechargeCall();
    if (exhausted && player && player->CheckIsPlayerWeapon(this)) OfferRefill();
}

void RangedWeapon::OfferRefill() {
    const bool onStamina = EnergyCost != 0;
    if (!Constant::Instance()->getReward())
        return Constant::Instance()->showTip(onStamina ? Spoken("体力不足", "Out of energy")
                                                       : Spoken("弹药不足", "Out of ammo"));

    const auto popups = PopupReward::Instance();
    if (onStamina) {
        // The callback holds its own reference to the player and nothing of this weapon, so it
        // does not depend on the weapon when it runs later.
        popups->ShowPopup(PopupType::STAMINA, [hero = player] { hero->Stamina().Setup(); });
    } else {
        popups->SetAmmoType(AmmoType);
        popups->ShowPopup(PopupType::AMMO, [hero = player] { hero->AddAmmoForCurrentWeapon(); });
    }
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    // IsRecharging is true during this wait, so PrepareAttack lets no shot through.
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent(this);
    if (BigGun) ShowModel(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // Moves no more than the cartridge has room for or the reserve holds. With a capacity of
        // 30 and 12 loaded, a reserve of 50 gives 18 and keeps 32, while a reserve of 10 gives all
        // 10 and leaves 22 loaded.
        const int moved = Clamp(Reserve(), 0, AmmoCartridgeCapacity - ammoInCartridgeCount);
        ammoInCartridgeCount += moved;
        AddToReserve(-moved);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(this);
    RechargeSuccessfullEvent(this);
    // Comes after the move, so that the stored reserve no longer includes the rounds just loaded.
    StoreReserve();
}

void RangedWeapon::Discharge() {
    const int unloaded = std::exchange(ammoInCartridgeCount, 0);
    // Unlimited weapons drop their rounds, since a reload fills them from nothing.
    if (!IsFiniteAmmo) return;
    AddToReserve(unloaded);
    StoreReserve();
}

}  // namespace Game::Weapons

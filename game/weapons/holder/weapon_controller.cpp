/*
 * Keeps one weapon in hand and ties it to its holder. Each change made through TakeInHand first
 * unloads the old weapon and then loads the new one, so that attack events reach the holder only
 * from the weapon in use. InitWeapon shows the weapon, connects its events and sets up the
 * ammunition label; DeInitWeapon disconnects the attack events and hides weapon and label.
 * Initialization must run first, as it finds the player and the owner that the other methods rely
 * on.
 */
#include "game/weapons/holder/weapon_controller.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/sound/sound_controllers.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(WeaponController) {
    FIELDS(DebugLog, AudioSource, Owner, AmmoText, WeaponImage, Weapons, WeaponSet);
    STATE(currentWeapon, currentSlotIndex, meleeWeaponDamageMultipler);
    METHODS(EquipWeapon, UnEquipWeapon, ChooseSlot, ActivateFists, LockWeponSet, UnlockWeponSet);
}

void WeaponController::Initialization() {
    player = Find<Character::Player>();
    ActivateFists();
    Owner = Find<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    if (player && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto sound = Find<BaseSoundController>()) sound->IsInGameSound = true;
    // The struct itself starts with Attack; None marks that nothing has been requested yet.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const auto display = UI::UIGame::Instance())
        display->OnExitInMenu.AddOnce({this, &WeaponController::OnExitToMenu});
}

void WeaponController::Deinitialization() {
    // Unlike DeInitWeapon this leaves the weapon visible and its events connected.
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    // Other holders ignore the menu event.
    if (Character::PlayerManager::Instance()->DefaultWeaponController.Get() == this) Deinitialization();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->SetArt(currentWeapon->image);
    ShowWeapon();
    currentWeapon->Init();
    currentWeapon->PerformAttackEvent = {this, &WeaponController::OnPerformAttack};
    currentWeapon->InflictDamageEvent = {this, &WeaponController::OnInflictDamage};

    const auto gun = currentWeapon.As<RangedWeapon>();
    // A gun that costs energy has no ammunition to show: the label goes off, and its ammunition
    // and recharge events stay unconnected.
    const bool countsAmmo = gun && gun->EnergyCost == 0;
    if (AmmoText) AmmoText->SetEnabled(countsAmmo);
    if (!countsAmmo) return;
    gun->AmmoChangedEvent = {this, &WeaponController::AmmoChanged};
    gun->RechargeStartedEvent = {this, &WeaponController::RechargeStarted};
    UpdateAmmoText(gun);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    // Disconnected first, so nothing that the weapon does while unloading counts as an attack.
    weapon->PerformAttackEvent = {};
    weapon->InflictDamageEvent = {};
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Host().SetActive(false);
}

// Null is allowed and leaves the hands empty: the old weapon is unloaded and InitWeapon returns at
// once.
void WeaponController::TakeInHand(Ref<Weapon> weapon) {
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

// Without a slot of type None the hands end up empty. A locked set keeps its weapon, which is
// loaded again only when the picture shows something else.
void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
        TakeInHand(fists ? fists->WeaponInstance : nullptr);
    } else if (WeaponImage && currentWeapon && WeaponImage->Art() != currentWeapon->image) {
        InitWeapon();
    }
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    // An empty slot can be chosen too and leaves the hands empty. A bad index throws in at()
    // before anything has changed.
    TakeInHand(WeaponSet.Slots.at(slotIndex).WeaponInstance);
    currentSlotIndex = slotIndex;
}

void WeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Host().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Host().SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() {
    const auto gun = currentWeapon.As<RangedWeapon>();
    // A cartridge that still holds rounds is left as it is.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void WeaponController::UpdateAmmoText() {
    if (const auto gun = currentWeapon.As<RangedWeapon>()) UpdateAmmoText(gun);
}

void WeaponController::UpdateAmmoText(Ref<RangedWeapon> weapon) {
    // The label belongs to the player, so other owners never write to it.
    if (AmmoText && Owner.As<Character::Player>()) AmmoText->SetText(weapon->AmmoCountText());
}

void WeaponController::AmmoChanged(Ref<Weapon> weapon) { UpdateAmmoText(weapon.As<RangedWeapon>()); }

void WeaponController::RechargeStarted(Ref<Weapon> weapon) {
    weapon.As<RangedWeapon>()->PlayRechargeSound(AudioSource);
}

// Keeps the multiplier for OnInflictDamage and passes the player to the weapon in the melee slot.
// For a transformer both stay as they were, the multiplier at 1 unless set before.
void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats->GetPlayerStat(Character::Stats::StatsList::MeleeWeaponDamage);
    if (const auto melee = WeaponSet.WeaponInSlot(kMeleeSlot).As<MeleeWeapon>()) melee->UpdateStats(player);
}

}  // namespace Game::Weapons

/*
 * Starts a set of effects when a combo record reaches their trigger multiplier, for one linked
 * weapon or for kills of any kind. OnCombo filters the record, updates the meter and starts the
 * effects, while OnFrame follows changes of hero and lifts a timed lock on combos. Death, and
 * getting in or out of a vehicle, stop the effects. The lock is the pair comboAllowed and
 * stopCDTime, shared by finishers and DisallowCombo.
 */
#include "game/character/combos/special_weapon_combo_controller.hpp"

#include "game/character/combos/combo_effects.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(SpecialWeaponComboController::ComboEffectTrigger) { FIELDS(ComboTriggerMultiplier, ComboEffects); }

DESCRIBE(SpecialWeaponComboController) {
    FIELDS(DebugLog, WeaponDependent, LinkedWeapon, comboEffectTriggers);
    STATE(comboAllowed, stopCDTime);
    METHODS(OnCombo, StopAllEffects, DisallowCombo, OnPlayerDie, OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnStart() {
    if (const auto combos = ComboManager::Instance()) {
        // Bound by reference, so the listener joins the manager's own event and not a copy. The
        // choice is made once, at the start.
        auto& list = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
        list.Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent) {
        // A weapon set in the fields wins; the lookup only fills a gap.
        if (!LinkedWeapon) LinkedWeapon = Find<Weapons::Weapon>();
        if (!LinkedWeapon) {
            comboAllowed = false;
            if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
        }
    }
    if (const auto deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    ListenToHero();
}

// Each controller adds itself, so that every one stops its effects when the hero gets in or out.
void SpecialWeaponComboController::ListenToHero() {
    hero = PlayerInteractionsManager::CurrentPlayer();
    // The hero is remembered so that ForgetHero can unsubscribe from the same one after a switch.
    if (hero) hero->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::ForgetHero() {
    if (hero) hero->PlayerGetInOutVehicleEvent.RemoveAll(this);
    hero = nullptr;
}

void SpecialWeaponComboController::OnDestroy() {
    if (const auto combos = ComboManager::Instance()) {
        // Taken off both events, so this does not depend on which one OnStart chose.
        combos->WeaponComboEvent.RemoveAll(this);
        combos->OverallComboEvent.RemoveAll(this);
    }
    if (const auto deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.RemoveAll(this);
    ForgetHero();
}

void SpecialWeaponComboController::OnFrame() {
    const auto riding = PlayerInteractionsManager::Instance();
    // Compared every frame; the first branch step needs the old hero's values still captured, and
    // the last one replaces them.
    if (riding && riding->Player() != hero) {
        // The buffs belong to the hero that was in play: give its values back before taking the new one's.
        StopAllEffects();
        ForgetHero();
        ListenToHero();
        for (const auto& trigger : comboEffectTriggers)
            for (const auto& effect : trigger.ComboEffects) effect->CaptureHero();
    }
    // A lock set at 20 for 5 seconds ends in the first frame at or after 25; 0 means no end is
    // pending.
    if (stopCDTime != 0 && Time::Now() >= stopCDTime) {
        stopCDTime = 0;
        comboAllowed = true;
        if (const auto combos = ComboManager::Instance()) {
            // Kills made during the lock were still counted by the manager, so the weapon count
            // starts afresh. The overall count goes on.
            combos->ResetWeaponCombo();
            combos->UpdateComboMeter(0, {}, true);
        }
    }
}

std::string SpecialWeaponComboController::MeterName(const ComboManager::ComboInfo& comboInfo) const {
    // An overall combo names the weapon of the latest kill; a weapon combo shows the linked
    // weapon's own name, or its list entry when the name is empty.
    if (!WeaponDependent) return EnumName(comboInfo.WeaponNameInList);
    return LinkedWeapon->Name.empty() ? EnumName(LinkedWeapon->WeaponNameInList) : LinkedWeapon->Name;
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& comboInfo) {
    const auto combos = ComboManager::Instance();
    // While locked, or for a kill with another weapon, the meter is hidden and no effect starts.
    if (!comboAllowed || (WeaponDependent && comboInfo.WeaponNameInList != LinkedWeapon->WeaponNameInList)) {
        combos->UpdateComboMeter(0, {}, true);
        return;
    }
    if (DebugLog) Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, EnumName(comboInfo.WeaponNameInList));
    combos->UpdateComboMeter(comboInfo.ComboMultiplier, MeterName(comboInfo), false);
    for (const auto& trigger : comboEffectTriggers) {
        // Triggers are thresholds and not exact matches: with triggers at 2 and 4, a multiplier of
        // 3 starts the first, and 5 starts both again.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const auto& effect : trigger.ComboEffects) {
            if (effect->IsFinisher) {
                // The others are stopped before the finisher starts below; in the opposite order
                // it would end itself.
                StopAllEffects();
                stopCDTime = Time::Now() + effect->EffectDuration;
                // The flag is tested only on entry, so the lock takes hold from the next combo
                // event.
                comboAllowed = false;
            }
            effect->StartEffect(comboInfo);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    // Idle effects are stopped too, which only writes back the values they captured.
    for (const auto& trigger : comboEffectTriggers)
        for (const auto& effect : trigger.ComboEffects) effect->StopEffect();
}

void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    // A later call replaces the end time of an earlier lock, even with a shorter one. Running
    // effects are not stopped.
    stopCDTime = Time::Now() + cooldown;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnPlayerDie(float) { StopAllEffects(); }

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool) { StopAllEffects(); }

}  // namespace Game::Character

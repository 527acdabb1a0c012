/*
 * Keeps two running kill counts, one over all weapons and one for the weapon last used, and
 * publishes them after a kill. ComboCount receives the kill event, updates both records and the
 * time of the last kill, then raises the combo events. OnFrame watches that time, resets the
 * counts when the window has passed and drives the slider. Listeners call back into
 * UpdateComboMeter to choose what the meter shows, so the manager itself only hides it.
 */
#include "game/character/combos/combo_manager.hpp"

#include "engine/ui/controls.hpp"
#include "engine/ui/label.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/quality/quality_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(ComboManager::ComboInfo) { FIELDS(WeaponNameInList, ComboMultiplier, LastVictim); }

DESCRIBE(ComboManager) {
    FIELDS(DebugLog, MaxTimeBetweenKills, AutoCalculateMaxTime, AutoCalculateMult, ComboPanel, ComboMeterText,
           ComboMeterSlider, ComboMeterUpdateCooldown, OverallComboEvent, WeaponComboEvent);
    STATE(player, weaponController, previousWeapon, neededWeapon, maxTimeBetweenKills, previousKillTime,
          previousComboMeterUpdateTime, overallComboMultiplier, weaponComboInfo, overallComboInfo);
    GETTERS(WeaponComboInfo, OverallComboInfo, TimeLeft, KillingDellay, MaxTimeBetweenKillsInUse);
    METHODS(ComboCount, OnPlayerDie, ResetWeaponCombo, ResetOverallCombo, ResetAllCombos, UpdateComboMeter);
}

void ComboManager::OnStart() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance()->PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const auto deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.Add(this, &ComboManager::OnPlayerDie);
    CaptureHero();
    ComputeWindow();
    if (MeterIsSet())
        ShowMeter(false);
    else
        Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
}

// The kill event lives as long as the run, so a manager of an ended scene must not stay on it.
void ComboManager::OnDestroy() {
    EntityManager::Instance()->PlayerKillEvent.RemoveAll(this);
    if (const auto deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.RemoveAll(this);
}

namespace {

// False also when there is no interactions manager.
bool HeroInVehicle() {
    const auto riding = PlayerInteractionsManager::Instance();
    return riding && riding->inVehicle;
}

}  // namespace

void ComboManager::CaptureHero() {
    player = PlayerInteractionsManager::CurrentPlayer();
    weaponController = player ? player->WeaponController() : nullptr;
}

void ComboManager::ComputeWindow() {
    if (!AutoCalculateMaxTime) {
        maxTimeBetweenKills = MaxTimeBetweenKills;
        return;
    }
    // At least 1, so that empty streets do not cause a division by zero.
    const int pedestrians = std::max(1, GlobalComponent::Quality::QualityManager::CountPedestrians());
    // 40 pedestrians give 90 / 40 = 2 whole seconds, which the multiplier then scales; more people
    // mean a shorter window.
    const int wholeSeconds = kWindowSecondsPerPedestrian / pedestrians;  // the remainder is dropped
    // The public setting is overwritten too, so both hold the computed window.
    maxTimeBetweenKills = MaxTimeBetweenKills = AutoCalculateMult * static_cast<float>(wholeSeconds);
}

// A kill at 10 with a window of 3 leaves 2 seconds at 11, and 0 from 13 on.
float ComboManager::TimeLeft() const { return std::max(0.f, previousKillTime + maxTimeBetweenKills - Time::Now()); }

float ComboManager::KillingDellay() const { return Time::Now() - previousKillTime; }

void ComboManager::ComboCount(Ref<HitEntity> enemy) {
    // Destroyed vehicles arrive as hit entities as well, but do not count as kills.
    if (!enemy || enemy.As<Vehicle::VehicleStatus>()) return;
    // A heroes' switch leaves the old weapons behind; kills count under the new hero's.
    if (player != PlayerInteractionsManager::CurrentPlayer()) CaptureHero();
    const float now = Time::Now();
    WeaponNameList weaponId = WeaponNameList::None;
    // Run out, though this frame's reset has not come yet: such a kill is not counted.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        // An ability that made the kill takes precedence; the weapon in hand is used only when no
        // ability is named.
        weaponId = enemy->KilledByAbillity;
        if (weaponId == WeaponNameList::None && weaponController && weaponController->currentWeapon)
            weaponId = weaponController->currentWeapon->WeaponNameInList;
        overallComboInfo.ComboMultiplier += 1;
        overallComboInfo.WeaponNameInList = weaponId;
        overallComboInfo.LastVictim = enemy;
        // Kills with a pistol, a pistol and then a rifle give 1, 2, 3 overall but 1, 2, 1 here.
        // The comparison needs the weapon of the kill before, so previousWeapon is replaced only
        // afterwards.
        weaponComboInfo.ComboMultiplier = previousWeapon == weaponId ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = weaponId;
        weaponComboInfo.LastVictim = enemy;
    }
    previousKillTime = now;
    previousWeapon = weaponId;
    // The time and weapon are stored before the events go out, so a reset made by a listener is
    // not overwritten here.
    if (!OverallComboEvent.Empty()) OverallComboEvent(overallComboInfo);
    if (!WeaponComboEvent.Empty() && !HeroInVehicle()) WeaponComboEvent(weaponComboInfo);
    if (DebugLog) LogKill(*enemy);
}

void ComboManager::LogKill(const HitEntity& victim) const {
    Log::Info("{} killed. X{} overallCOMBO by {}", victim.Host().Name(), overallComboInfo.ComboMultiplier,
              EnumName(overallComboInfo.WeaponNameInList));
    Log::Info("{} killed. X{} weaponCOMBO by {}", victim.Host().Name(), weaponComboInfo.ComboMultiplier,
              EnumName(weaponComboInfo.WeaponNameInList));
}

void ComboManager::OnFrame() {
    if (player != PlayerInteractionsManager::CurrentPlayer()) CaptureHero();
    // Strictly greater, matching ComboCount, where a kill exactly at the end of the window still
    // counts.
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    const float left = TimeLeft();
    // A last kill time of 0 stands for none, which keeps this branch from running again until
    // another kill is made.
    if (left <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, {}, true);
        previousKillTime = 0;
    }
    // With 1.5 of 3 seconds left the slider stands at 0.5. A hidden slider is left alone.
    if (ComboMeterSlider && ComboMeterSlider->Host().ActiveInScene())
        ComboMeterSlider->SetValue(left / maxTimeBetweenKills);
}

void ComboManager::OnPlayerDie(float) { ResetAllCombos(); }

void ComboManager::ResetWeaponCombo() {
    // Forgetting the weapon lets the next kill count whatever the time since the last one.
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    // The previous weapon serves both counts, so clearing it here also breaks the weapon streak:
    // the next kill with a weapon starts that count at 1.
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboMultiplier = 0;
    overallComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, {}, true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

bool ComboManager::MeterIsSet() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

void ComboManager::ShowMeter(bool shown) const {
    // The three references are used unchecked, so callers must test MeterIsSet first.
    ComboPanel->SetActive(shown);
    ComboMeterText->Host().SetActive(shown);
    ComboMeterSlider->Host().SetActive(shown);
}

void ComboManager::UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff) {
    if (!MeterIsSet()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    const float now = Time::Now();
    // Hiding comes before the cooldown test, so it is never delayed.
    if (turnOff) {
        ShowMeter(false);
        ComboMeterText->SetText({});
        previousComboMeterUpdateTime = now;
        return;
    }
    // With a cooldown of 0.01, a text set at 5 is not replaced at 5.005; that change is dropped
    // and not queued.
    if (now - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
    ShowMeter(true);
    ComboMeterText->SetText(fmt::format("X{} COMBO with {}", comboMult, weaponName));
    previousComboMeterUpdateTime = now;
}

}  // namespace Game::Character

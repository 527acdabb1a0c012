/*
 * Drains and refills the player's stamina and decides when he swims or drowns. UpdateStamina edits
 * this step's inputs: it cancels a sprint that cannot be paid for and forces a paid one forward,
 * so it must run after the inputs are read and before movement is worked out from them. Swim sets
 * IsSwiming, which both UpdateStamina and DrowningCheck read.
 */
#include "engine/audio/speaker.hpp"
#include "game/character/displays/stat_displays.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/platform/offers/helpfull_ads_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/energy_ammo_ranged_weapon.hpp"

using namespace engine;
using namespace Game::GlobalComponent::HelpfulAds;

namespace Game::Character {
namespace {

/// Seconds.
constexpr float StaminaRefillDelayTimeout = 1.5f;
/// Stamina refills only below this share of full speed.
constexpr float kRestingPace = 0.5f;
constexpr float kLowStaminaShare = 0.15f;

}  // namespace

CharacterStat& Player::Stamina() const { return *stats->stamina; }

// The amount goes in negated because SetAmount is used here as a change, not as a new total. Each
// call restarts the 1.5 second wait before a refill.
void Player::SpendStamina(float amount) {
    Stamina().SetAmount(-amount);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::UpdateStamina() {
    CharacterStat& stamina = Stamina();
    StaminaRefillDelay -= Time::Step();
    const bool resting =
        !inputs.sprint && !inputs.jump && animController->GetForwardAmount() < kRestingPace && !IsSwiming;
    if (StaminaRefillDelay <= 0 && resting) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Step());

    const float sprintCost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    if (inputs.sprint) PayForSprint(sprintCost);
    if (sprintCost > stamina.Current) {
        if (const auto offers = HelpfullAdsManager::Instance()) offers->OfferAssistance(HelpfullAdsType::Stamina);
    }
    WarnOfLowStamina();
    if (weaponController->currentWeapon.As<Weapons::EnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText();
}

void Player::PayForSprint(float costPerSecond) {
    // The test is against a whole second's cost, although a step pays just its share: at 10 a
    // second with 8 left, the sprint is refused.
    if (costPerSecond > Stamina().Current) {
        inputs.sprint = false;
        if (Stamina().StatDisplay) Stamina().StatDisplay->OnChanged(costPerSecond);
        return;
    }
    if (animController->GetForwardAmount() > 0) SpendStamina(costPerSecond * Time::Step());
    inputs.moveInput.y = 1;
}

void Player::WarnOfLowStamina() {
    const bool low = Stamina().Current < kLowStaminaShare * Stamina().Max;
    // Acts only when the sound's state differs from the wanted one, so the warning is not
    // restarted on each step.
    if (StaminaAduioSource && StaminaAduioSource->Playing() != low)
        low ? StaminaAduioSource->Play() : StaminaAduioSource->Stop();
    if (const auto bar = Stamina().StatDisplay.As<StatBar>(); bar && low) bar->Blink(bar->BarColor);
}

void Player::Swim() {
    // With the surface at 10, the hero at 8.5 and a SwimOffset of -1.2, the depth is 1.5, more
    // than 1.2, so he swims.
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Host().Position().y;
    IsSwiming = IsInWater && !IsFlying() && !IsTransformer && depth > std::abs(SwimOffset);
    if (IsSwiming) Human::Swim();
}

bool Player::DrowningCheck() {
    // Someone on foot drowns once he swims with no stamina left; a transformer, or a player in a
    // vehicle, as soon as the sensor reports water.
    const bool cannotSwim =
        IsTransformer || PlayerInteractionsManager::Instance()->inVehicle || (IsSwiming && Stamina().Current <= 0);
    IsDrowning = animController->SurfaceSensor->InWater() && !IsFlying() && cannotSwim;
    if (IsDrowning && !CanBeInWater) OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Step(), kZero, kZero);
    return IsDrowning;
}

}  // namespace Game::Character

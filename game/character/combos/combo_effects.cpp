/*
 * Turns combo records into changes to the hero, its weapon or its progress. The timed effects
 * capture the original values once, compute each stack from those values, and write them back when
 * the buff stops. The reward effects override the start that takes a combo record and pay out at
 * once, without touching stacks or time. Because a capture takes the present values as the
 * originals, it must run while no boost of the same effect is applied.
 */
#include "game/character/combos/combo_effects.hpp"

#include "game/character/combos/special_weapon_combo_controller.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/melee/melee_weapon.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(BaseComboEffect) { FIELDS(MultAsStackCount, IsFinisher); }

void BaseComboEffect::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    // Without an argument this is the buff's own start, which adds the stack and sets the time.
    StartEffect();
}

void BaseComboEffect::StopEffect(const ComboManager::ComboInfo&) { StopEffect(); }

// Damage

DESCRIBE(DamageBurstCombo) {
    FIELDS(DamagePercentPerStack);
    STATE(linkedWeapon, originalDamage);
}

void DamageBurstCombo::OnStart() {
    BaseBuff::OnStart();
    CaptureHero();
}

// The weapon comes from the controller, so a weapon the controller looks up itself has to be
// linked before this runs.
void DamageBurstCombo::CaptureHero() {
    const auto controller = Find<SpecialWeaponComboController>();
    linkedWeapon = controller ? controller->LinkedWeapon : nullptr;
    if (linkedWeapon) originalDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::SetDamage(float damage) const {
    if (!linkedWeapon) return;
    // Melee weapons take the value through their own setter; for other weapons the field is
    // written directly.
    if (const auto melee = linkedWeapon.As<Weapons::MeleeWeapon>())
        melee->SetDamage(damage);
    else
        linkedWeapon->Damage = damage;
}

void DamageBurstCombo::AddStackEffect() {
    // Worked out from the original and not from the present damage, so stacks add up without
    // compounding: 50 damage, 10 percent and 2 stacks give 50 + 10 * (50 * 2) / 100 = 60.
    SetDamage(originalDamage + DamagePercentPerStack * (originalDamage * float(currStacks)) / 100);
}

void DamageBurstCombo::ClearStacksEffects() { SetDamage(originalDamage); }

// Speed

DESCRIBE(SpeedBurstCombo) {
    FIELDS(SpeedPercentPerStack);
    STATE(animationController, originalSpeedMults, originalAirSpeed, originalClimbeSpeed);
}

void SpeedBurstCombo::OnStart() {
    BaseBuff::OnStart();
    CaptureHero();
}

void SpeedBurstCombo::CaptureHero() {
    const auto hero = PlayerInteractionsManager::CurrentPlayer();
    animationController = hero ? hero->animController : nullptr;
    // Without a hero the controller stays null, and the apply and clear steps below then do
    // nothing.
    if (!animationController) return;
    originalSpeedMults = animationController->SpeedMults();
    originalAirSpeed = animationController->AirSpeed();
    originalClimbeSpeed = animationController->ClimbingForwardSpeed;
}

void SpeedBurstCombo::AddStackEffect() {
    if (!animationController) return;
    // At 10 percent and 3 stacks the share is 0.3, so an air speed of 20 becomes 26. The same
    // share is used for running, flying and climbing.
    const float share = SpeedPercentPerStack * float(currStacks) / 100;
    animationController->SetSpeedMults(originalSpeedMults + originalSpeedMults * share);
    animationController->SetAirSpeed(originalAirSpeed + originalAirSpeed * share);
    animationController->ClimbingForwardSpeed = originalClimbeSpeed + originalClimbeSpeed * share;
}

void SpeedBurstCombo::ClearStacksEffects() {
    if (!animationController) return;
    animationController->SetSpeedMults(originalSpeedMults);
    animationController->SetAirSpeed(originalAirSpeed);
    animationController->ClimbingForwardSpeed = originalClimbeSpeed;
}

// Defence

DESCRIBE(DefenceBurstCombo) {
    FIELDS(DefencePerStack);
    STATE(player);
}

void DefenceBurstCombo::OnStart() {
    BaseBuff::OnStart();
    CaptureHero();
}

void DefenceBurstCombo::CaptureHero() {
    player = PlayerInteractionsManager::CurrentPlayer();
    // This shares the hero's own defence object and copies nothing, so the same object can be
    // handed back later.
    originalDefence = player ? player->Defence : nullptr;
}

void DefenceBurstCombo::AddStackEffect() {
    // A new object is built for each stack count, which leaves the shared original unchanged. The
    // sum starts from the original, so 2 stacks add the bonus twice and not three times.
    if (player) player->Defence = std::make_shared<::Defence>(*originalDefence + DefencePerStack * float(currStacks));
}

// Upgrades bought meanwhile went to the buff's own copy; they are read again from the statistics.
void DefenceBurstCombo::ClearStacksEffects() {
    if (!player) return;
    // The pointer goes back first; the values written below then reach the hero, as both names
    // mean the same object.
    player->Defence = originalDefence;
    if (!player->stats) return;
    originalDefence->SetValue(DamageType::Bullet, player->stats->GetPlayerStat(Stats::StatsList::BulletsDefence));
    originalDefence->SetValue(DamageType::Energy, player->stats->GetPlayerStat(Stats::StatsList::EnergyDefence));
    originalDefence->SetValue(DamageType::Explosion, player->stats->GetPlayerStat(Stats::StatsList::ExplosionsDefence));
}

// Knock-downs

DESCRIBE(ImuneToFallCombo) {
    FIELDS(CollisionInvul, ExplosionInvul);
    STATE(player, originalCollisionInvul, originalExplosionInvul, raisedCollisionInvul, raisedExplosionInvul);
}

void ImuneToFallCombo::OnStart() {
    BaseBuff::OnStart();
    CaptureHero();
}

void ImuneToFallCombo::CaptureHero() {
    player = PlayerInteractionsManager::CurrentPlayer();
    if (!player) return;
    originalCollisionInvul = player->RDCollInvul();
    originalExplosionInvul = player->RDExpInvul();
}

void ImuneToFallCombo::AddStackEffect() {
    if (!player) return;
    if (CollisionInvul) {
        // Each stack raises the immunity once more, and the counter records the raise so that it
        // can be matched by one release.
        player->SetRDCollInvul(true);
        ++raisedCollisionInvul;
    }
    if (ExplosionInvul) {
        player->SetRDExpInvul(true);
        ++raisedExplosionInvul;
    }
}

void ImuneToFallCombo::ClearStacksEffects() {
    // The loops use their own counters because StopEffect has already set currStacks to 0 by now.
    // They reach 0 even when the hero is gone, so a second clear releases nothing.
    for (; raisedCollisionInvul > 0; --raisedCollisionInvul)
        if (player) player->SetRDCollInvul(false);
    for (; raisedExplosionInvul > 0; --raisedExplosionInvul)
        if (player) player->SetRDExpInvul(false);
}

// Rewards

DESCRIBE(ExperienceBurstCombo) {
    FIELDS(PerKillExpMult, MaxAdditionalExpMult);
    STATE(player);
}

void ExperienceBurstCombo::OnStart() { CaptureHero(); }

void ExperienceBurstCombo::CaptureHero() { player = PlayerInteractionsManager::CurrentPlayer(); }

void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    // The reward is based on the victim's worth, so there is nothing to pay without one.
    if (!comboInfo.LastVictim) return;
    // With the defaults a multiplier of 3 gives 0.15, and the cap of 1 is reached at 20.
    const float mult = std::min(PerKillExpMult * float(comboInfo.ComboMultiplier), MaxAdditionalExpMult);
    const float reward = mult * comboInfo.LastVictim->ExperienceForAKill;
    // The cast drops the fraction: 0.15 of a victim worth 50 is 7.5, which adds 7.
    if (const auto levels = Stats::LevelManager::Instance()) levels->AddExperience(int(reward), false);
    if (DebugLog && *Managers::GameManager::ShowDebugs) Log::Info("Combo experience {}", reward);
}

DESCRIBE(HPRegenCombo) {
    FIELDS(PerKillHPRegen, MaxAdditionalHPRegen);
    STATE(player);
}

void HPRegenCombo::OnStart() { CaptureHero(); }

void HPRegenCombo::CaptureHero() { player = PlayerInteractionsManager::CurrentPlayer(); }

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    if (!player) return;
    // With the defaults a multiplier of 4 gives 0.2, or 20 points of a maximum of 100; from 10 on
    // the share stays at 0.5.
    const float share = std::min(PerKillHPRegen * float(comboInfo.ComboMultiplier), MaxAdditionalHPRegen);
    const float amount = share * player->Health->Max;
    player->Health->Current += amount;
    if (DebugLog) Log::Info("Combo health {}", amount);
}

REGISTER_TYPE(EnrageCombo);

REGISTER_TYPE(CombosPlaceholder);

void CombosPlaceholder::OnStart() {
    // The effects held here move along with their parent. Without a combo manager the object stays
    // where it is.
    if (const auto combos = ComboManager::Instance()) Host().SetParent(combos->Host());
}

}  // namespace Game::Character

/*
 * Adds drowning, ragdolls, a boss health bar and kill statistics to the basic character status.
 * Drowning arrives as a Water hit without an owner, and hits from the player's side are reported
 * to the factions before the damage is applied. A hard knock swaps the character for a ragdoll
 * that can wake up; death swaps it for a corpse unless it is a ragdoll already. Init and DeInit
 * frame one life in the pool.
 */
#include "game/city/statuses/humanoid_status_npc.hpp"

#include "engine/ui/controls.hpp"
#include "game/character/displays/character_stat_display.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/sensors/character_water_sensor.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

constexpr float DeductedHpForDrowning = 12;
constexpr float kBossDrowningFactor = 100;

bool IsOnPlayersSide(Ref<HitEntity> owner) { return owner && owner->Faction == Faction::Player; }

}  // namespace

DESCRIBE(HumanoidStatusNPC) {
    FIELDS(WaterSensor, Ragdollable, Ragdoll, RagdollDestroyTime, RagdollWakeUper, IsTransformer);
    STATE(LastWaterHeight, currentRagdoll);
    METHODS(GetRagdollHips);
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    if (WaterSensor) WaterSensor->Init(this);
    Immortal = !Constant::Instance()->getReward();
    const auto game = UI::UIGame::Instance();
    // A boss shows its health on the bar of the HUD; without a UI or a bar, its display is left as
    // it was.
    if (Faction == Faction::Boss && game && game->BossHpBar)
        Health->StatDisplay = game->BossHpBar->Find<CharacterStatDisplay>();
}

void HumanoidStatusNPC::DeInit() {
    IsInWater = false;
    // ReplaceOnRagdoll refuses while a ragdoll is set, so the reference must go before the next
    // life. The ragdoll itself is not returned to its pool here.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void HumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageCounter) {
    IsInWater = true;
    // Before the hit, so that a corpse that it leaves floats at this height.
    LastWaterHeight = waterHeight;
    // With a counter of 0.5 an ordinary person is hit for 0.5 * 12 = 6 points, a boss for 50 * 12
    // = 600.
    if (Faction == Faction::Boss) drowningDamageCounter *= kBossDrowningFactor;
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, kZero, kZero);
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    if (IsOnPlayersSide(owner)) FactionsManager::Instance()->PlayerAttackHuman(this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::OnCollisionSpecific(const Collision* /*collision*/) {
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::OnDie() {
    // The base method has the same guard, but the kill, the crime and the ragdoll come before that
    // call and would be repeated.
    if (Dead) return;
    RecordKill();
    if (IsOnPlayersSide(LastHitOwner)) FactionsManager::Instance()->CommitedACrime();
    // Has to precede the base call, which returns this object to its pool. Someone who dies while
    // lying as a ragdoll keeps it, and its wake-upper is shut down instead.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::RecordKill() const {
    using enum StatisticsManager::StatisticsType;
    const auto statistics = StatisticsManager::Instance();
    const auto player = LastHitOwner.As<Character::Player>();
    // Kills whose last hit did not come from the player go uncounted.
    if (!player || !statistics) return;
    if (const auto weapon = player->WeaponController()->currentWeapon)
        statistics->AddOneStatisticsValue(StatisticsManager::NameOf(weapon->WeaponNameInList, WeaponHumanKills));
    statistics->AddOneStatisticsValue(StatisticsManager::NameOf(Faction, FactionsKills));
}

}  // namespace Game::Enemy

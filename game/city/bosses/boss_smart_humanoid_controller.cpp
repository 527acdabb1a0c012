/*
 * Steers a boss in a fight: how it moves, where it looks, which weapon it holds and when its
 * health bar shows. Init and DeInit wrap the base controller and switch the bar on and off, and
 * SlowUpdate turns the current health into a tier. ProceedMove applies its rules in order, and a
 * later one overwrites what an earlier one set: pursuit, dodging the player's aim, strafing, then
 * water. SwitchOnComfortWeapon chooses by range, UpdateOnStatusWeapon by tier.
 */
#include "game/city/bosses/boss_smart_humanoid_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/displays/character_stat_display.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/statuses/body_part_damage_reciever.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Enemy {

using Character::PlayerInteractionsManager;
using Weapons::WeaponArchetype;

namespace {

constexpr Vec3 kEyeLevel{0, 1.4f, 0};
constexpr float kDodgeSpeed = 0.5f;
constexpr float kSwimSpeed = 1;
constexpr float kSpeedEasing = 2;

void ShowBossBar(bool shown) {
    if (const auto game = UI::UIGame::Instance(); game && game->BossHpBar) game->BossHpBar->Host().SetActive(shown);
}

}  // namespace

DESCRIBE(BossSmartHumanoidController) {
    FIELDS(DistancePursuit);
    STATE(bossStatus);
    METHODS(UpdateStatus, RandomRangedWeapon);
}

// Easy and Normal include their upper bound but not their lower one. With a maximum of 300, 201 is
// Easy, 200 and 101 are Normal, and 100 is Hard.
BossSmartHumanoidController::BossStatus BossSmartHumanoidController::StatusFor(float health, float maxHealth) {
    const float third = maxHealth / 3;
    if (health > maxHealth - third && health <= maxHealth) return BossStatus::Easy;
    if (health > maxHealth - 2 * third && health <= maxHealth - third) return BossStatus::Normal;
    return BossStatus::Hard;
}

void BossSmartHumanoidController::OnStart() {
    if (const auto player = PlayerInteractionsManager::CurrentPlayer()) AddPersonalTarget(player);
}

void BossSmartHumanoidController::OnEnable() {
    if (!currentStatus) return;
    const auto game = UI::UIGame::Instance();
    if (!game || !game->BossHpBar) return;
    if (const auto bar = game->BossHpBar->Find<CharacterStatDisplay>()) bar->SetMax(currentStatus->Health->Max);
}

void BossSmartHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    SmartHumanoidController::Init(controlledNPC);
    ShowBossBar(true);
}

void BossSmartHumanoidController::DeInit() {
    SmartHumanoidController::DeInit();
    ShowBossBar(false);
}

void BossSmartHumanoidController::SlowUpdate() {
    SmartHumanoidController::SlowUpdate();
    if (IsInited()) UpdateStatus(currentStatus->Health->Current);
}

void BossSmartHumanoidController::UpdateStatus(float currentHealth) {
    bossStatus = StatusFor(currentHealth, currentStatus->Health->Max);
}

void BossSmartHumanoidController::UpdateOnStatusWeapon(BossStatus status) {
    // Easy is 0 and takes index 1, Hard is 2 and takes index 3, so the list needs at least four
    // weapons to serve all tiers.
    WeaponController->ChangeWeapon(WeaponController->Weapons.at(int(status) + 1));
}

void BossSmartHumanoidController::SwitchOnComfortWeapon(float range) {
    const WeaponArchetype current = WeaponController->CurrentArchetype();
    // Both comparisons with MeleeWeaponDistance are strict, so at exactly that range the boss
    // keeps what it holds.
    if (MeleeWeaponDistance < range && range < RangeAttackDistance) {
        // The pick can be a melee weapon; the archetype is then still not Ranged, and the next
        // call in this band picks again.
        if (current != WeaponArchetype::Ranged) RandomRangedWeapon();
    } else if (range < MeleeWeaponDistance && current != WeaponArchetype::Melee) {
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) {
            // Changed only after a successful switch, so a boss that could not draw a melee weapon
            // keeps its attack distance.
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        }
    }
}

void BossSmartHumanoidController::RandomRangedWeapon() {
    const auto& weapons = WeaponController->Weapons;
    WeaponController->ChangeWeapon(weapons[Random().Between(0, int(weapons.size()))]);
    if (const auto gun = WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>()) gun->ScatterAngle = 0;
}

// True means that the shot along the camera's view meets a body part of the Boss faction, false a
// part of another faction. It is none without a player or camera, when he is on foot with fists or
// nothing in hand, or when the shot meets no body part. In car form he counts as armed whatever he
// holds.
std::optional<bool> BossSmartHumanoidController::PlayerAimsAtBoss() const {
    const auto player = PlayerInteractionsManager::CurrentPlayer();
    const auto aiming = Character::TargetManager::Instance();
    const auto camera = aiming ? aiming->ViewCamera() : nullptr;
    if (!player || !camera) return std::nullopt;
    const bool inCar = player->Transformer && player->Transformer->currentForm == Character::TransformerForm::Car;
    const auto held = player->WeaponController() ? player->WeaponController()->currentWeapon : nullptr;
    const bool armed = held && held->WeaponNameInList != WeaponNameList::Fists;
    if (!inCar && !armed) return std::nullopt;

    const Object& eye = camera->Host();
    const CastResult shot = aiming->ShootFromAt(player, eye.Position(), eye.Forward(), 0);
    if (!shot.TargetObject) return std::nullopt;
    const auto part = shot.TargetObject->Find<BodyPartDamageReciever>();
    if (!part) return std::nullopt;
    return part->Faction == Faction::Boss;
}

// To whichever side its sensors find open, at its running pace.
Vec3 BossSmartHumanoidController::Sidestep() const { return {rightBlocked ? -RunSpeed : RunSpeed, 0, 0}; }

void BossSmartHumanoidController::ProceedMove() {
    const Vec3 here = rootTransform->Position();
    Vec3 moveVector = kZero, inputMove = kZero;
    Vec3 lookPoint = here + rootTransform->Forward() + kEyeLevel;
    const Vec3 toPlayer = PlayerInteractionsManager::Instance()->GetPlayerPosition() - here;

    // Both sides are squared, so the default of 100 means 10 metres: at 11 metres 121 > 100 and
    // the boss walks. The range is measured to its target, but the direction is to the player.
    if (enemyTarget && LengthSquared(enemyTarget->Host().Position() - here) > DistancePursuit)
        moveVector = Normalized(toPlayer);

    const std::optional<bool> aimedAt = PlayerAimsAtBoss();
    // An empty optional does not equal true, and !aimedAt below tests for emptiness, not for
    // false. An aim at somebody else therefore takes neither branch and leaves the look point
    // straight ahead.
    if (aimedAt == true) {
        moveSpeed = kDodgeSpeed;
        moveVector = Normalized(enemyTargetPosition - here);
        inputMove = Sidestep();
        lookPoint = here + moveVector + kEyeLevel;
    } else if (!aimedAt) {
        lookPoint = enemyTargetPosition + kEyeLevel;
    }

    if (strafeTimer > 0) {
        moveVector = Normalized(enemyTargetPosition - here);
        inputMove = Sidestep();
        strafeTimer -= Time::Delta();
    }
    // The last rule, so swimming to the player wins over pursuit, dodge and strafe; a sideways
    // input set above stays.
    if (currentStatus->IsInWater) {
        moveSpeed = kSwimSpeed;
        moveVector = Normalized(toPlayer);
    }

    smoothedSpeed = Approach(smoothedSpeed, inputMove.y, kSpeedEasing * Time::Delta());
    AnimationController->Move({.CamMove = moveVector * moveSpeed,
                               .InputMove = {inputMove.x, smoothedSpeed, inputMove.z},
                               .LookPos = lookPoint,
                               .SmoothAimRotation = true,
                               .AimTurn = true,
                               .AttackState = currentAttackState});
    // Has to follow the calls of Sidestep, which read rightBlocked for this move.
    DropSensorStatus();
}

}  // namespace Game::Enemy

/*
 * Sets the hero up and spreads its upgradable statistics over the parts that use them.
 * Initialization runs the base set-up first, then pushes the statistics into health, defence,
 * animation and weapons, and registers the hero before it looks up the body, agent and camera.
 * UpdateStats can be called again later, when it may leave the current health as it is. The weapon
 * methods go through an accessor that finds the controller on demand.
 */
#include "game/character/player/player.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/sprite.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/character_panels.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/sensors/character_sensor.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {

using Stats::StatsList;

DESCRIBE(Player) {
    FIELDS(DebugLog, stats, StaminaAduioSource, WalkByDefault, BlockedLayerMask);
    FIELDS(StaminaPerSprint, StaminaPerFlySprint, StaminaPerSwim, StaminaPerJump, StaminaRefillDelay);
    FIELDS(UseSuperLandingExplosion, LandingExplosionPrefab, LandingExplosionOffset, TriggerSpeed, TriggerSpeedMults);
    FIELDS(DriverStatusPrefab, FlySounds, DummyInShop, transformerSprite, powerShield);
    STATE(state, defMoveState, MoveToCar, rigidbody);
    GETTERS(IsFlying, IsSprinting);
    METHODS(AddHealth, UpdateStats, ResetRagdoll);
}

Player::Player() : stats(std::make_shared<Stats::StatsManager>()) {}

void Player::OnEnable() {
    // A shield that is already assigned is kept. The search takes in inactive children, so one
    // that is switched off is found too.
    if (!powerShield) powerShield = FindInChildren<PowerShield>(Inactive::Include);
    if (const auto button = TransformationButtonManager::Instance()) button->ChangeSprite(transformerSprite);
    Human::OnEnable();
    PlayerEnableEvent();
    animController->SetCapsuleToVertical();
}

void Player::Initialization(bool setUpHealth, bool /*registerIManager*/) {
    Human::Initialization(setUpHealth, true);
    // True starts the hero at full health, whatever setUpHealth says.
    UpdateStats(true);
    EntityManager::Instance()->RegisterPlayer(this);
    FindParts();
    weaponController->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    // The locomotion reports the jump and the hero pays for it here, StaminaPerJump each time.
    animController->JumpEvent.AddOnce({this, &Player::ChangeStaminaForJump});
}

void Player::FindParts() {
    rigidbody = MainRigidbody();
    // The collider and the sensor keep a value that they already have, while the body and the
    // agent are looked up on each call.
    if (!collider) collider = Find<Collider>();
    if (!CharacterSensor) CharacterSensor = FindInChildren<Character::CharacterSensor>(Inactive::Include);
    agent = Find<PathAgent>();
    if (!agent) Log::Error("Can't find agent");
    DisableAgent();
    cam = CameraManager::Instance()->ViewCamera->Host();
    // Looked up now, while they are surely in their places.
    GetMetarig();
    GetHips();
}

void Player::UpdateStats(bool resetCurrent) {
    stats->Init();
    const float maxHealth = stats->GetPlayerStat(StatsList::Health);
    // Without a reset only the maximum moves: at 80 of 100, an upgrade to 120 gives 80 of 120, not
    // a full bar.
    Health->Setup(resetCurrent ? maxHealth : Health->Current, maxHealth);
    Health->RegenPerSecond = stats->GetPlayerStat(StatsList::HealthRegeneration);
    // Replaces the value that the field was set to, so a change made there lasts only until the
    // next call.
    StaminaPerFlySprint = stats->GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence->SetValue(DamageType::Bullet, stats->GetPlayerStat(StatsList::BulletsDefence));
    Defence->SetValue(DamageType::Energy, stats->GetPlayerStat(StatsList::EnergyDefence));
    Defence->SetValue(DamageType::Explosion, stats->GetPlayerStat(StatsList::ExplosionsDefence));
    stats->UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

// Pitch and roll are dropped: (20, 135, 5) becomes (0, 135, 0).
void Player::ResetRotation() { Host().SetEuler({0, Host().Euler().y, 0}); }

void Player::ApplyOffset(Vec3 offset) { Start(MoveAtEndOfFrame(offset)); }

Routine Player::MoveAtEndOfFrame(Vec3 offset) {
    // The offset is added to wherever the hero stands by then, so the movement made during the
    // frame is kept.
    co_await EndOfFrame();
    Host().Move(offset);
}

Ref<Weapons::WeaponController> Player::WeaponController() {
    if (!weaponController) weaponController = Find<Weapons::WeaponController>();
    return weaponController;
}

void Player::AddAmmoForCurrentWeapon() {
    // Needs a weapon in hand, as its ammunition type decides what is added.
    AmmoManager::Instance()->AddAmmo(WeaponController()->currentWeapon->AmmoType);
}
bool Player::CheckIsPlayerWeapon(Ref<Weapons::Weapon> weapon) {
    return WeaponController()->CheckIsThisWeaponControllerWeapon(weapon);
}
void Player::ShowWeapon() { WeaponController()->ShowWeapon(); }

// The death sequence calls this when its terms include the loss of the weapon; the weapon
// controller is not touched.
void Player::LostCurrentWeapon() const {
    if (DebugLog) Log::Info("The player keeps the weapon that it would lose");
}

}  // namespace Game::Character

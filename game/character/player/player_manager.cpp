/*
 * Keeps track of the hero in play and swaps it for another. The default hero is found in the scene
 * and only switched off while another stands in; the others are copied from a prefab and destroyed
 * when they are left. Both directions share two steps: StandPlayerDown gets the old hero out of
 * whatever it is doing and returns its condition, then BringIn points the manager at the new one
 * and hands over weapons and condition. The camera is set up after that, because it depends on who
 * is in play.
 */
#include "game/character/player/player_manager.hpp"

#include "engine/physics/queries.hpp"
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_setuper.hpp"
#include "game/character/powers/player_ability_manager.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/powers/super_kick.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Character {
namespace {

// Sight lines to an entity run to this point and not to its object's origin.
Vec3 AimPoint(const HitEntity& entity) { return entity.Host().Position() + entity.NPCShootVectorOffset(); }

}  // namespace

DESCRIBE(PlayerManager) {
    FIELDS(PlayerSignlineMask, PlayerSignlineRadius);
    STATE(Player, WeaponController, AnimationController, DefaulPlayer);
    GETTERS(PlayerIsDefault, IsGettingInOrOut, WeaponIsRecharging, PlayerAsTarget);
    METHODS(SwitchPlayer, ResetPlayer);
}

// Don't keep the reference across a switch: it names the hero in play at the time of the call, and
// one that is left may be destroyed.
Player& PlayerManager::Hero() { return *Instance()->Player; }

void PlayerManager::OnCreate() {
    Service<PlayerManager>::Register(this);
    StartDefaultPlayer();
}

void PlayerManager::StartDefaultPlayer() {
    DefaulPlayer = Scenes::Find<Character::Player>();
    defaultPlayerInstance = DefaulPlayer->Host();
    defaultHelper = DefaulPlayer->Find<PlayerSetuperHelper>();
    // Has to come before the lines below, which store what is current now as the defaults to
    // return to.
    MakeCurrent(*defaultHelper);
    DefaulAnimationController = AnimationController;
    DefaultWeaponController = WeaponController;
    // Kept apart from the current ragdoll, so that BringIn can put it back without making a new
    // copy.
    defaultRagdollInstance = PlayerRagdoll();
    DefaultStuffHelper = CurrentStuffHelper;
    DefaultRagdollStuffHelper = defaultRagdollInstance->Find<Items::StuffHelper>();
    if (DefaultRagdollStuffHelper) DefaultRagdollStuffHelper->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;
    defaultHelper->Initializer->Initialaize();
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

void PlayerManager::MakeCurrent(const PlayerSetuperHelper& helper) {
    currPlayerInstance = helper.Host();
    Player = helper.PlayerScript;
    WeaponController = helper.WeaponController;
    AnimationController = helper.AnimationController;
    CurrentStuffHelper = helper.Find<Items::StuffHelper>();
}

Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    // Lets a caller that comes before OnCreate get the helper, at the price of running the whole
    // start here.
    if (!defaultHelper) StartDefaultPlayer();
    return defaultHelper;
}

Ref<Object> PlayerManager::PlayerRagdoll() {
    // Copied from the current hero's template on first use and left switched off. Clearing the
    // field, as BringIn does, makes the next call copy the new hero's.
    if (!playerRagdollInstance) {
        playerRagdollInstance = Player->Ragdoll->Copy();
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance;
}

bool PlayerManager::IsGettingInOrOut() const { return AnimationController->IsGettingInOrOut(); }

bool PlayerManager::WeaponIsRecharging() const {
    // Null for a weapon that is not ranged, which therefore never counts as recharging.
    const auto gun = WeaponController->currentWeapon.As<Weapons::RangedWeapon>();
    return gun && gun->IsRecharging;
}

Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const auto interactions = PlayerInteractionsManager::Instance();
    // The seat comes first, as whoever sits there takes the hits. On the ground the ragdoll's
    // status stands in, and a ragdoll without one leaves the hero itself as the target.
    if (interactions->inVehicle) return interactions->LastDrivableVehicle->CurrentDriver;
    if (const auto ragdoll = Player->CurrentRagdoll()) {
        if (const auto status = ragdoll->FindInChildren<Enemy::RagdollStatus>()) return status;
    }
    return Player;
}

bool PlayerManager::OnPlayerSignline(const Object& target) const {
    return !Physics::CastLine(Player->Host().Position(), target.Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Vec3 from = AimPoint(*Player);
    // Only the first maxDistance of the line is tested. With a target 50 away and a limit of 30, a
    // wall at 40 goes unnoticed, so true does not mean that the target is within reach.
    return !Physics::CastLine(from, Approach(from, AimPoint(target), maxDistance), PlayerSignlineMask);
}

void PlayerManager::SwitchPlayer(ObjectRef newPlayerPrefab, Vec3 position) {
    // Must come before BringIn, which makes Player mean the new hero.
    const Condition condition = StandPlayerDown();
    const auto helper = newPlayerPrefab->Copy(position, Player->Host().Rotation())->Find<PlayerSetuperHelper>();
    BringIn(*helper, condition);

    const auto director = CameraManager::Instance();
    if (director->ActivateModeOnStart->Type() != helper->CameraModeType)
        director->ActivateModeOnStart = director->GetCameraModeByType(helper->CameraModeType);
    // Comes before the config, which goes to whichever mode is current.
    director->SetMode(director->ActivateModeOnStart);
    director->GetCurrentCameraMode()->SetCameraConfigMode(helper->CameraConfig);
    CameraCollision::Instance()->SetCollisionConfig(helper->CollisionConfigName);
    director->ResetCameraMode();
}

void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    const Condition condition = StandPlayerDown();
    // Placed while still inactive, so that it appears where the other hero stood.
    defaultPlayerInstance->SetPose(currPlayerInstance->Position(), Facing(currPlayerInstance->Forward()));
    defaultPlayerInstance->SetActive(true);
    BringIn(*defaultHelper, condition);

    CameraManager::Instance()->ActivateModeOnStart = defaulCameraMode;
    CameraManager::Instance()->ResetCameraMode();
    CameraCollision::Instance()->SetCollisionConfig("Default");
    Shop::PlayerStoreProfile::SavePlayerChangerID(0);
    // Player is the default hero again by now, so this is its own shield.
    if (Player->powerShield) Player->powerShield->RestToRobotForm();
}

PlayerManager::Condition PlayerManager::StandPlayerDown() {
    const auto transformer = Player->Transformer;
    // A change that is still under way is reset as well, not just a finished car form.
    if (transformer && (transformer->currentForm == TransformerForm::Car || transformer->transformating))
        transformer->ResetToRobotForm();
    // Done while the hero's object is still active; further down it is switched off or destroyed.
    if (PlayerInteractionsManager::Instance()->inVehicle) PlayerInteractionsManager::Instance()->InstantExitVehicle();
    Player->ResetRagdoll();

    // The default hero and its ragdoll are needed again by ResetPlayer, so they are only hidden.
    if (IsOriginalPlayer()) {
        currPlayerInstance->SetActive(false);
        playerRagdollInstance->SetActive(false);
    } else {
        if (const auto weapons = Weapons::WeaponManager::Instance()) weapons->ResetShootSFX();
        currPlayerInstance->Destroy();
        playerRagdollInstance->Destroy();
    }
    // Health travels as a share and stamina as an amount. A hero at 50 of 200 health hands on
    // 0.25, which gives the next one 30 of 120, while 7 stamina is handed on as 7.
    return {Player->Health->Current / Player->Health->Max, Player->Stamina().Current};
}

/// Slot 0 holds each hero's own fists.
void PlayerManager::CarryWeaponsOver(Weapons::WeaponController& from, Weapons::WeaponController& to) const {
    // Heroes may differ in their number of slots; those beyond the shorter set are left alone.
    const int slots = std::min(Count(from.WeaponSet.Slots), Count(to.WeaponSet.Slots));
    for (int slot = 1; slot < slots; ++slot) {
        if (const auto item = ActualWeaponSlots.at(slot)) to.EquipWeapon(item, slot);
        // Comes after equipping and overrules it: a slot that was empty on the old hero ends up
        // empty on the new one, even if the new hero brought a weapon of its own there.
        if (from.WeaponSlotIsEmpty(slot)) to.UnEquipWeapon(slot);
    }
}

void PlayerManager::BringIn(PlayerSetuperHelper& helper, Condition condition) {
    // Remembered here because MakeCurrent overwrites the field.
    const auto previousHolder = WeaponController;
    MakeCurrent(helper);
    CarryWeaponsOver(*previousHolder, *WeaponController);
    // For any hero but the default, null makes the call below create a fresh ragdoll; its result
    // is not needed here.
    playerRagdollInstance = IsOriginalPlayer() ? defaultRagdollInstance : nullptr;
    PlayerRagdoll();

    PlayerSetuper::SetUpManagers(helper);
    PlayerSetuper::SetUpUI(helper, *defaultHelper);
    helper.Initializer->Initialaize();
    // Follows the initializer because a Player's own initialization fills health up, which would
    // wipe out the condition carried over. The maxima are the new hero's.
    Player->Stamina().Setup(condition.stamina, Player->Stamina().Max);
    Player->Health->Setup(condition.healthShare * Player->Health->Max, Player->Health->Max);

    GlobalComponent::Qwest::GameEventManager::Instance()->RefreshQwestArrow();
    // Looked up on the default hero whoever is in play, and among inactive children too, since
    // that hero may be switched off.
    if (const auto kick = defaultPlayerInstance->FindInChildren<SuperKick>(Inactive::Include)) kick->Reset();
}

}  // namespace Game::Character

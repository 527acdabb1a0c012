/*
 * Turns super powers on and off by setting flags on the hero and the animation controller and by
 * showing or hiding the power's button. Where both directions touch the same state, Enable and
 * Disable share one Switch. Some kinds cover several powers, and the item's own flags choose which
 * one Switch changes.
 */
#include "game/shop/items/ability_kinds.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/powers/super_kick.hpp"
#include "game/shop/items/game_item_skin.hpp"
#include "game/weapons/missiles/launch_manager.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::Items {
namespace {

Character::AnimationController& Moves() { return *Character::PlayerManager::Instance()->AnimationController; }

}  // namespace

DESCRIBE(GameItemAbility) { FIELDS(RelatedSkins, IsActive); }

REGISTER_TYPE(ActiveAbility);

DESCRIBE(GameItemFly) { FIELDS(FlyButton, ExplosionInvulnerInFly, CollisionInvulnerInFly); }

// The explosion immunity wins if both flags are set. Only plain flight touches FlyButton, so the
// immunities work without one.
void GameItemFly::Switch(bool on) const {
    if (ExplosionInvulnerInFly) {
        Moves().RDExpInvulOnFly = on;
    } else if (CollisionInvulnerInFly) {
        Moves().RDCollInvulOnFly = on;
    } else {
        Moves().UseSuperFly = on;
        FlyButton->SetActive(on);
    }
}

// The resets follow the switch for the immunities too, so losing one of those also resets the
// hero's movement.
void GameItemFly::Disable() {
    Switch(false);
    Moves().Reset();
    PlayerManager::Hero().ResetMoveState();
    Moves().ResetDrag();
}

DESCRIBE(GameItemRope) { FIELDS(ShotRopeButton, UseInFly); }

void GameItemRope::Switch(bool on) const {
    if (UseInFly) {
        Moves().UseRopeWhileFlying = on;
    } else {
        Moves().useRope = on;
        ShotRopeButton->SetActive(on);
    }
}

DESCRIBE(GameItemSuperKick) { FIELDS(KickButton); }

void GameItemSuperKick::Switch(bool on) const {
    // The search takes in inactive children, so the kick is found even on an object that is
    // switched off.
    PlayerManager::Hero().FindInChildren<Character::SuperKick>(Inactive::Include)->SetEnabled(on);
    KickButton->SetActive(on);
}

DESCRIBE(GameItemSelfHomingRocket) { FIELDS(LaunchButton, parameters); }

void GameItemSelfHomingRocket::Enable() {
    LaunchButton->SetActive(true);
    // The load is handed over at each enabling. If several rockets share a button, the last one
    // enabled decides what it launches.
    LaunchButton->Find<Code::Game::Weapons::Projectiles::HomingMissiles::Utils::LaunchManager>()->parameters =
        parameters;
}

DESCRIBE(GameItemSuperLanding) { FIELDS(SuperLandingExplosion); }

// The blast has only its flag to set; the landing itself also makes the hero update the impact of
// falls.
void GameItemSuperLanding::Switch(bool on) const {
    if (SuperLandingExplosion) {
        PlayerManager::Hero().UseSuperLandingExplosion = on;
    } else {
        Moves().useSuperheroLandings = on;
        PlayerManager::Hero().UpdateOnFallImpact();
    }
}

REGISTER_TYPE(GameItemWallClimb);

void GameItemWallClimb::Enable() { Moves().EnableClimbWalls = true; }

void GameItemWallClimb::Disable() {
    Moves().EnableClimbWalls = false;
    Moves().Reset();
}

REGISTER_TYPE(GameItemPowerShield);

void GameItemPowerShield::OnBuy() { Character::PowerShield::OnBuy(); }

// The shield learns which item it belongs to before it is made active, and is set up last.
void GameItemPowerShield::Enable() {
    *Character::PowerShield::ID = ID;
    PlayerManager::Hero().powerShield->SetActivePowerShield(true);
    PlayerManager::Hero().powerShield->SetUp();
}

void GameItemPowerShield::Disable() { PlayerManager::Hero().powerShield->SetActivePowerShield(false); }

}  // namespace Game::Items

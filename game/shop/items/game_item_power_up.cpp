/*
 * Runs timed power-ups and the change of hero built on them. Activate puts the item on the shared
 * ActivePowerUps list, OnStep spends its seconds, and Deactivate starts the cooldown and takes it
 * off the list. The seconds left and the start of the cooldown are stored in the profile under
 * keys made from the ID, and UpdateItem reads them back for owned items. A hero changer adds the
 * swap of heroes to the base steps.
 */
#include "game/shop/items/game_item_power_up.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/powers/player_ability_manager.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::Items {
namespace {

/// Metres above the hero's feet at which the search for room begins.
constexpr float kGroundClearance = 0.05f;

/// What the player has equipped goes with them from hero to hero.
void OutfitHero() {
    StuffManager::RedrawHeroes();
    Character::PlayerAbilityManager::EnableAbilities();
}

}  // namespace

DESCRIBE(GameItemPowerUp) {
    FIELDS(Duration, Cooldawn, OffCD);
    STATE(RemainingDuration, RemainingCooldawn, isActive);
}

bool GameItemPowerUp::CooldownIsOver() const { return !TimeManager::OnCoolDown(cdStartTime, Cooldawn); }

// Time left over can be used during the cooldown: switched off with 20 seconds to go, the item can
// be switched on again at once.
bool GameItemPowerUp::CanBeEquiped() const { return OffCD || RemainingDuration >= 1 || CooldownIsOver(); }

void GameItemPowerUp::UpdateItem() {
    if (!Shop::ShopManager::BoughtAlredy(this)) return;
    cdStartTime = BaseProfile::ResolveValueWitoutDefault<std::int64_t>(CooldownKey());
    RemainingDuration = BaseProfile::ResolveValueWitoutDefault<int>(DurationKey());
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // An active item is left out, since looking at it in the shop would otherwise refill the time
    // it is using up.
    if (!isActive && CooldownIsOver()) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // The start is set back by the whole cooldown, 600 seconds by default, so none of it remains.
    cdStartTime = TimeManager::Now() - Cooldawn * TimeManager::kTicksPerSecond;
    BaseProfile::StoreValue(cdStartTime, CooldownKey());
    ResetDuration();
}

void GameItemPowerUp::ResetDuration() {
    // Three owned units of 60 seconds give 180.
    RemainingDuration = Shop::ShopManager::OwnedAmount(*this) * Duration;
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::Activate() {
    if (std::exchange(isActive, true)) return;
    // The cooldown that allowed it has renewed its time, whether or not the shop has looked.
    if (RemainingDuration < 1 && CooldownIsOver()) ResetDuration();
    usedSeconds = 0;
    StuffManager::ActivePowerUps->emplace_back(this);
}

void GameItemPowerUp::OnStep() {
    if (!isActive || OffCD) return;
    usedSeconds += Time::Step();
    if (usedSeconds < 1) return;
    // Only whole seconds are spent: 1.25 takes off 1 and carries 0.25 over. This also spares the
    // profile a write at every step.
    const int whole = static_cast<int>(usedSeconds);
    usedSeconds -= static_cast<float>(whole);
    RemainingDuration = std::max(RemainingDuration - whole, 0);
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
    if (RemainingDuration == 0) Deactivate();
}

void GameItemPowerUp::Deactivate() {
    // A second call ends here, so it cannot start the cooldown afresh.
    if (!std::exchange(isActive, false)) return;
    cdStartTime = TimeManager::Now();
    BaseProfile::StoreValue(cdStartTime, CooldownKey());
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
    RemoveFirst(*StuffManager::ActivePowerUps, Ref<GameItemPowerUp>(this));
}

DESCRIBE(GameItemPlayerChanger) { FIELDS(NewPlayerPrefab, ModelSizeVector); }

bool GameItemPlayerChanger::CanBeEquiped() const {
    const Character::Player& hero = PlayerManager::Hero();
    if (hero.Transformer && hero.Transformer->transformating) return false;
    // Switching off an active hero needs neither room nor a living hero; switching one on needs
    // both.
    return GameItemPowerUp::CanBeEquiped() && (isActive || (HasRoom() && !hero.Dead));
}

bool GameItemPlayerChanger::HasRoom() const {
    const Object& hero = PlayerManager::Hero().Host();
    const LayerMask obstacles = PlayerManager::Instance()->DefaulAnimationController->ObstaclesLayerMask;
    const Vec3 feet = hero.Position() + kUp * kGroundClearance;
    // The side ray starts to the hero's left and the depth ray behind, so x and z are measured
    // from there and not from the feet.
    return !Physics::CastRay({feet - hero.Right(), hero.Right()}, ModelSizeVector.x, obstacles) &&
           !Physics::CastRay({feet, kUp}, ModelSizeVector.y, obstacles) &&
           !Physics::CastRay({feet - hero.Forward(), hero.Forward()}, ModelSizeVector.z, obstacles);
}

bool GameItemPlayerChanger::SameParametrWithOther(const ItemParameters& parametrs) const {
    return std::get<AnyRef>(parametrs.at(0)) == NewPlayerPrefab;
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // Taken first, because switching off another changer below replaces the hero who stands there.
    const Vec3 position = PlayerManager::Hero().Host().Position();
    // A copy, since each takes itself off the list.
    for (const auto other : std::vector(*StuffManager::ActivePowerUps)) {
        if (other.Get() != this && other.As<GameItemPlayerChanger>()) other->Deactivate();
    }
    // This must follow the loop, as the Deactivate of another changer brings back the default hero
    // and would undo the switch.
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab, position);
    OutfitHero();
    Shop::PlayerStoreProfile::SavePlayerChangerID(ID);
}

void GameItemPlayerChanger::Deactivate() {
    const auto heroes = PlayerManager::Instance();
    // Read before the reset, while Player is still the hero being left. It is applied last because
    // enabling the abilities may itself turn the shield on.
    const bool shielded = heroes->Player->powerShield->powerShieldIsActive;
    GameItemPowerUp::Deactivate();
    heroes->ResetPlayer();
    OutfitHero();
    heroes->Player->powerShield->SetActivePowerShield(shielded);
}

}  // namespace Game::Items

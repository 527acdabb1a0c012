/*
 * Holds what each kind of help gives once it is granted. `HelpfullAdsManager` picks a help by its
 * `HelpType` and calls `HelpAccepted`, which acts on the hero, quest, vehicle or purse of that
 * moment. The shares are fractions of a maximum, so 0.25 means a quarter.
 */
#include "game/platform/offers/helpful_ads.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;
using namespace Game::Character;

namespace Game::GlobalComponent::HelpfulAds {
namespace {}  // namespace

DESCRIBE(HelpfulAds) { FIELDS(Message, Message_Zh); }
DESCRIBE(HealingAds) { FIELDS(HealProcent); }
DESCRIBE(TimeAds) { FIELDS(ProcentTime); }
DESCRIBE(SecondBreathAds) { FIELDS(RecoveryProcent); }
DESCRIBE(RepairAds) { FIELDS(RepairProcent); }
DESCRIBE(MoneyAds) { FIELDS(AdsType, AddedMoney, ByGems); }
REGISTER_TYPE(AmmoAds);
REGISTER_TYPE(RessurectAds);

void HealingAds::HelpAccepted() {
    CharacterStat& health = *PlayerManager::Hero().Health;
    // Healing starts from 1 and not from a deficit: at -30 of 100, health is first set to 1, and
    // then a quarter, 25, is added. Exactly 0 is left as it is.
    if (health.Current < 0) health.Current = 1;
    PlayerManager::Hero().AddHealth(HealProcent * health.Max);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::HealthPack,
                                                     fmt::format("{}% ", RoundToInt(HealProcent * 100)));
}

void TimeAds::HelpAccepted() { Qwest::QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime); }

void SecondBreathAds::HelpAccepted() {
    CharacterStat& stamina = PlayerManager::Hero().Stamina();
    // The share is of the maximum, not of what is missing: 0.5 of a maximum of 80 asks for 40,
    // however much is left.
    stamina.Change(RecoveryProcent * stamina.Max);
}

void RepairAds::HelpAccepted() {
    // Expects that the hero has driven a vehicle, since the last one is used straight away.
    const auto status = PlayerInteractionsManager::Instance()->LastDrivableVehicle->GetVehicleStatus();
    status->Repair(RepairProcent * status->Health->Max);
}

// `AddedMoney` is the amount in either currency, and only money is reported in the game log.
// `AdsType` decides which offer finds this help and `ByGems` what it pays; neither is checked
// against the other, so they must be set to match.
void MoneyAds::HelpAccepted() {
    if (ByGems) return PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + AddedMoney);
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + AddedMoney);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
}

// The weapon is the one in hand when the help is granted, which may differ from the one held when
// it was offered.
void AmmoAds::HelpAccepted() { PlayerManager::Hero().AddAmmoForCurrentWeapon(); }

}  // namespace Game::GlobalComponent::HelpfulAds

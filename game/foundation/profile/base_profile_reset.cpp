/*
 * Resets progress for a new game: first the keys named after the enumerators of three lists, then
 * the training flag, and last the clearing methods of the other systems. SystemSettingsList is not
 * among the lists, so its keys are not deleted here.
 */
#include "game/character/damage/weapon_name_list.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/progression/stats_list.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/missions/training/training_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace {

// An enumerator's name is its profile key, so renaming one leaves the value saved under the old
// name behind.
template <class Keys>
void ClearKeysNamedBy() {
    for (const Keys key : EnumValues<Keys>()) BaseProfile::ClearValue(EnumName(key));
}

}  // namespace

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    ClearKeysNamedBy<Game::Character::Stats::StatsList>();
    ClearKeysNamedBy<WeaponNameList>();
    ClearKeysNamedBy<Game::GlobalComponent::Qwest::QwestProfileList>();
    // Must match kSkipTrainingKey in base_profile.cpp.
    ClearValue("SkipTraining");
    Game::GlobalComponent::Training::TrainingManager::ClearCompletedTrainingsInfo();
    Game::Shop::ShopManager::ClearBI(false);
    Game::Shop::PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    Game::Character::PlayerInfoManager::ClearPlayerInfo();
    StatisticsManager::ClearStatistics();
}

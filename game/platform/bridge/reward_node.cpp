/*
 * Passes the store kit's messages, which reach the methods registered below by name, on to the
 * callbacks held by `Constant`. A success message names no request, so it runs whatever callback
 * the latest request left there.
 */
#include "game/platform/bridge/reward_node.hpp"

#include "engine/input/devices.hpp"
#include "engine/os/preferences.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

DESCRIBE(RewardNode) { METHODS(RewardSuccess, buySuccess, budan); }

// The first node registers itself and is kept; one that comes with a later scene finds the place
// taken and destroys its own object.
void RewardNode::OnStart() { Service<RewardNode>::RegisterFirst(this) ? Host().KeepAcrossScenes() : Host().Destroy(); }

void RewardNode::OnFrame() {
    if (*Game::Managers::GameManager::ShowDebugs && Keys::Pressed("Delete")) WipeStore();
}

void RewardNode::WipeStore() {
    StatisticsManager::ClearStatistics();
    Preferences::DeleteAll();
    Game::Character::PlayerInfoManager::ResetPlayerInfo();
}

void RewardNode::RewardSuccess() {
    Log::Info("RewardSuccess");
    Constant::Instance()->FireRewardEvent();
}

void RewardNode::buySuccess() {
    Log::Info("buySuccess");
    Constant::Instance()->FireOrderEvent();
}

void RewardNode::budan(const std::string& orderId) {
    // Order "17" is stored as "budan17" = 1, so a repeated message for the same order writes the
    // same value again.
    const std::string key = "budan" + orderId;
    Log::Info("{}", key);
    Preferences::SetInt(key, 1);
}

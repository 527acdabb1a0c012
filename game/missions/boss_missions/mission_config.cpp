/*
 * Holds the data of boss missions: their rewards, their saved completion counts and the list of
 * start points placed in the city. A mission reads its count from the preferences when it is
 * enabled and writes it back each time the count goes up. `MissionManagerVariables` is the shared
 * state through which the selected mission, the current boss and the start triggers are reached.
 */
#include "game/missions/boss_missions/mission_config.hpp"

#include "engine/os/preferences.hpp"
#include "engine/ui/sprite.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/missions/boss_missions/mission_manager.hpp"
#include "game/missions/boss_missions/trigger_point.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace Game::Mission {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

DESCRIBE(MissionReward) { FIELDS(icon, iconColor, title); }

DESCRIBE(SimpleReward) { FIELDS(amount, rewardType, useVipMultiply); }

void SimpleReward::Award() {
    const auto wallet = PlayerInfoManager::Instance();
    // Without a wallet nothing is paid and no message appears in the game's log.
    if (!wallet) return Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
    wallet->ChangeInfoValue(rewardType, amount, useVipMultiply);
    const auto log = InGameLogManager::Instance();
    // Five gems are logged as "5", and 500 money as "+500". Other reward types are paid without a
    // message.
    if (rewardType == PlayerInfoType::Gems) log->RegisterNewMessage(MessageType::Gems, std::to_string(amount));
    if (rewardType == PlayerInfoType::Money) log->RegisterNewMessage(MessageType::Money, "+" + std::to_string(amount));
}

DESCRIBE(MissionConfigBase) {
    FIELDS(missionId, title, definition, objective, icon, sceneName, startPosition, teleportPosition, exitPosition,
           bossSpawnPosition, bossObject, m_MarkMapConfig, m_RewardList, m_LevelPoints);
    STATE(CompleteCount);
}

// A mission with no stored count starts at 0. Two missions with the same id would share one count.
void MissionConfigBase::Load() { CompleteCount = Preferences::GetInt(missionId, 0); }
void MissionConfigBase::Save() const { Preferences::SetInt(missionId, CompleteCount); }

void MissionConfigBase::IncreaseComleteCount() {
    ++CompleteCount;
    Save();
}

REGISTER_TYPE(SimpleMission);

DESCRIBE(MissionList) { DescribeList(type); }

// Searches in list order, so the first mission wins if two have the same id.
Ref<MissionConfigBase> MissionList::GetDefinition(const std::string& id) const {
    for (const auto& mission : m_Details)
        if (mission->missionId == id) return mission;
    return nullptr;
}

DESCRIBE(MissionContainer) { FIELDS(mission, markStartPoint, startPointTrigger); }

DESCRIBE(MissionManagerVariables) { STATE(Instance, m_SelectedMission, m_CurrentBoss, m_CurrentMission, m_Missions); }

void MissionManagerVariables::OnEnable() {
    m_SelectedMission = 0;
    m_Missions.clear();
}

// Leaves the selected index and the current boss as they are; `OnEnable` is what sets the index
// back to 0.
void MissionManagerVariables::Clear() {
    m_Missions.clear();
    m_CurrentMission = nullptr;
}

void MissionManagerVariables::ResetStartTriggers() {
    for (const MissionContainer& container : m_Missions) container.startPointTrigger->Reset();
}

void MissionManagerVariables::SetActiveStartTriggers(bool active) {
    for (const MissionContainer& container : m_Missions) {
        container.startPointTrigger->Host().SetActive(active);
        // The mark is optional, unlike the trigger, which each container must have.
        if (container.markStartPoint) container.markStartPoint->SetActive(active);
    }
}

}  // namespace Game::Mission

#pragma once

#include "game/missions/boss_missions/mission_config.hpp"

namespace Game::Events {
class GameEvent;
}

namespace Game::Mission {

/// Runs the boss missions: offers one at its start point, takes the player to its arena, and pays or fails it.
/// It speaks to its views only through its events.
class MissionManager final : public engine::Component {
public:
    static void Describe(engine::Type<MissionManager>& type);

    static constexpr float kTriggerLeaveDistance = 5;
    static constexpr float kStartUpSeconds = 3, kPreplaySeconds = 1;
    static constexpr float kRewardInterval = 1, kAfterRewardsSeconds = 3, kBeforeExitSeconds = 1, kAfterExitSeconds = 3;

    MissionState State() const { return m_State; }
    void SetTimedTransition(MissionState next, float seconds);

    void PlayerStartMissionTriggerHandler(int index);
    void UserConfirmMission();
    void UserRejectMission();
    void UserDieHadler();
    void MissionCompleteHandler() { MissionComplete(); }
    void MissionComplete();
    void MissionDefeatHandler() { MissionDefeat(); }
    void MissionDefeat();

    void TeleportPlayerToMission();
    void TeleportPlayerToCity();
    void LazyLoadItems();
    void LoadLevelMission();
    void LoadBoss();
    void LazyUnLoadItems();
    void UnloadLevelMission();
    void UnloadBoss();
    void ActivateTeleportPlatform(bool active);

    engine::Ref<Events::GameEvent> OnMissionSelected, OnMissionComplete, OnMissionDefeate, OnMissionStarted,
        OnMissionEnded;
    engine::Ref<engine::Object> m_MarkObject;
    engine::Ref<engine::Object> m_TriggerPointObject;
    engine::Ref<engine::Object> m_TriggerHolder, m_MarkHolder;
    engine::Ref<MissionList> m_MissionsConfigs;
    engine::Ref<MissionManagerVariables> m_Variables;
    engine::Ref<engine::Object> m_TeleportPlatform;
    engine::Ref<engine::Object> m_PlayerPosition;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    MissionConfigBase& Current() const { return *m_Variables->m_CurrentMission; }
    void PlaceStartPoints();
    void SceneLoaded(const std::string& name);
    void SceneUnloaded(const std::string& name);
    engine::Routine TeleportRoutine(MissionPoint point);
    engine::Routine RestartTriggerRoutine();
    engine::Routine RewardRoutine();

    std::string m_CurrenScene;
    MissionState m_State = MissionState::Inactive;
    float m_TransitionTime = 0;
    MissionState m_NextState = MissionState::Inactive;
    /// From the boss's death to the end of the mission: a death of the player then is no defeat.
    bool bossDefeated = false;
};

}  // namespace Game::Mission

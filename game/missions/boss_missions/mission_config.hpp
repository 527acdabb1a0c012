#pragma once

#include "game/foundation/utilities/base_list_scriptable.hpp"
#include "game/missions/boss_missions/mission_point.hpp"
#include "game/missions/progression/player_info_manager.hpp"

namespace engine {
class Sprite;
}

namespace Game::Mission {

namespace Boss {
class BossManager;
}
class TriggerPoint;

enum class MissionState { Inactive, TimedTransition, StartUp, Preplay, Playing, End };

/// What a won mission pays, as the start window shows it.
class MissionReward : public engine::Asset {
public:
    static void Describe(engine::Type<MissionReward>& type);

    virtual void Award() = 0;

    engine::Ref<engine::Sprite> icon;
    engine::Color iconColor = engine::kWhite;
    std::string title;
};

/// An amount of one of the wallet's values.
class SimpleReward final : public MissionReward {
public:
    static void Describe(engine::Type<SimpleReward>& type);

    void Award() override;

    int amount = 0;
    Character::PlayerInfoType rewardType = Character::PlayerInfoType::Money;
    bool useVipMultiply = false;
};

/// A boss mission: where it starts, where it is fought, whom against, and what it pays.
class MissionConfigBase : public engine::Asset {
public:
    static void Describe(engine::Type<MissionConfigBase>& type);

    /// From the preference of the mission's id.
    void Load();
    void Save() const;
    void IncreaseComleteCount();

    /// Also the preference key of its completion count.
    std::string missionId;
    std::string title, definition, objective;
    engine::Ref<engine::Sprite> icon;
    std::string sceneName;
    MissionPoint startPosition, teleportPosition, exitPosition, bossSpawnPosition;
    engine::Ref<Boss::BossManager> bossObject;
    /// The mini-map mark's template, if it differs from the manager's.
    engine::Ref<engine::Object> m_MarkMapConfig;
    std::vector<engine::Ref<MissionReward>> m_RewardList;
    /// The boss's waypoints.
    std::vector<MissionPoint> m_LevelPoints;
    int CompleteCount = 0;

private:
    void OnEnable() override { Load(); }
};

class SimpleMission final : public MissionConfigBase {
public:
    static void Describe(engine::Type<SimpleMission>& type);
};

class MissionList final : public BaseListScriptable<engine::Ref<MissionConfigBase>> {
public:
    static void Describe(engine::Type<MissionList>& type);

    /// None for an unknown id.
    engine::Ref<MissionConfigBase> GetDefinition(const std::string& id) const;
};

/// A mission with its start point and its mark in the city.
struct MissionContainer {
    static void Describe(engine::Type<MissionContainer>& type);

    engine::Ref<MissionConfigBase> mission;
    engine::Ref<engine::Object> markStartPoint;
    engine::Ref<TriggerPoint> startPointTrigger;
};

class MissionManager;

/// What the manager and its views share.
class MissionManagerVariables final : public engine::Asset {
public:
    static void Describe(engine::Type<MissionManagerVariables>& type);

    void Clear();
    void Add(MissionContainer container) { m_Missions.push_back(container); }
    MissionContainer& Item(int index) { return m_Missions.at(index); }
    int Count() const { return engine::Count(m_Missions); }
    void ResetStartTriggers();
    void SetActiveStartTriggers(bool active);

    engine::Ref<MissionManager> Instance;
    int m_SelectedMission = 0;
    engine::Ref<Boss::BossManager> m_CurrentBoss;
    engine::Ref<MissionConfigBase> m_CurrentMission;
    std::vector<MissionContainer> m_Missions;

private:
    void OnEnable() override;
};

}  // namespace Game::Mission

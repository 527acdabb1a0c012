#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace engine

namespace Game::Mission {
class MissionConfigBase;
class MissionList;
class MissionManager;
class MissionReward;
}  // namespace Game::Mission

namespace Game::Mission::UI {

/// One reward of a mission.
class RewardView final : public engine::Component {
public:
    static void Describe(engine::Type<RewardView>& type);

    void Fill(const MissionReward& reward);

    engine::Ref<engine::Picture> m_Icon;
    engine::Ref<engine::Label> m_Label;
};

/// The texts and picture of a mission, and what it pays, in a window.
class StartMissionView final : public engine::Component {
public:
    static void Describe(engine::Type<StartMissionView>& type);

    void Fill(const MissionConfigBase& mission);

    engine::Ref<engine::Picture> m_Icon;
    engine::Ref<engine::Label> m_Title, m_Definition, m_Objective;
    engine::Ref<engine::Object> m_RewardHolder;
    /// Copied into the holder once for each reward.
    engine::Ref<RewardView> m_RewardPrefab;
};

class DefeatMissionView final : public engine::Component {
public:
    static void Describe(engine::Type<DefeatMissionView>& type);

    void Fill(const MissionConfigBase& mission);

    engine::Ref<engine::Picture> m_Icon;
    engine::Ref<engine::Label> m_Title, m_Definition, m_Objective;
};

/// The boss's health at the top of the screen, which shakes at each hit.
class BossView final : public engine::Component {
public:
    static void Describe(engine::Type<BossView>& type);

    void Setup(engine::Ref<engine::Sprite> icon, const std::string& title);
    void SetValue(float share);

    engine::Ref<engine::Picture> m_Icon;
    engine::Ref<engine::Label> m_Label;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Object> m_Holder;
    float m_ShakePower = 1;
    float m_ShakeSpeed = 1;
    float m_TimerShake = 1;
    engine::Curve m_OffsetX, m_OffsetY;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec3 origin;
};

/// Answers the mission manager's events with its windows, and the windows' buttons with the manager's operations.
class MissionViewController final : public engine::Component {
public:
    static void Describe(engine::Type<MissionViewController>& type);

    void MissionSelectedHandler();
    void MissionStartedHandler();
    void MissionDefeatedHandler();
    void MissionCompleteHandler();
    void MissionEndedHandler();
    void Confirm();
    void Reject();
    void ConfirmRestartMission();
    void RejectRestartMission();

    engine::Ref<MissionManager> m_Manager;
    engine::Ref<MissionList> m_MissionList;
    engine::Ref<StartMissionView> m_StartMissionView;
    engine::Ref<DefeatMissionView> m_DefeatMissionView;
    engine::Ref<engine::Object> m_WaitPanel;
    engine::Ref<engine::Object> m_CompletePanel;
    engine::Ref<BossView> m_BossHpBar;
    std::vector<engine::Ref<engine::Object>> m_EnabledOnStart;
    std::vector<engine::Ref<engine::Object>> m_DisabledOnStart;
    bool timeWasFreezed = false;

private:
    MissionConfigBase& Mission() const;
    void ShowStartWindow(bool shown);
    void ShowOnStart(bool started);
    void Pause();
    void Resume();
};

}  // namespace Game::Mission::UI

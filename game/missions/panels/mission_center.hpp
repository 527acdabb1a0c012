#pragma once

#include "game/foundation/services/service.hpp"
#include "game/missions/quests/qwest.hpp"

namespace engine {
class Label;
}

namespace Game::GlobalComponent::Qwest {

/// A row of the mission centre.
class MissionItem final : public engine::Component {
public:
    static void Describe(engine::Type<MissionItem>& type);

    /// The longer of a dialog's first two lines, without its dashes.
    static std::string DescParsing(const std::string& dialog);

    void Init(const std::string& name, const std::string& dialog, int money, int experience, engine::Ref<Qwest> quest);
    /// Chooses its quest.
    void Clicked(engine::Ref<engine::Object> button);

    engine::Ref<engine::Label> mission_Name;
    engine::Ref<engine::Label> mission_Desc;
    engine::Ref<engine::Label> mission_Money;
    engine::Ref<engine::Label> mission_Exp;

private:
    engine::Ref<Qwest> qwest;
};

/// The list of offered quests. Choosing one puts its start point on the map.
class MissionCenter final : public engine::Component {
public:
    static void Describe(engine::Type<MissionCenter>& type);
    static engine::Ref<MissionCenter> Instance() { return Service<MissionCenter>::Required(); }

    void InitMissionCenter();
    void RefreshMission();
    void GetMission(const std::string& name, const std::string& description, const std::string& reward,
                    engine::Ref<Qwest> quest);
    /// Whether the player may give the quest up once it runs: the guided opening goes on to its end.
    static bool CanGiveUp(const Qwest& quest);
    /// Drops the choice, and fails the chosen quest when it runs and may be given up.
    void CancelMission();
    /// Drops the choice when it is the quest that failed elsewhere.
    void MissionFailed(engine::Ref<Qwest> quest);
    /// Drops the choice when it is the quest that succeeded.
    void ResolvedMission(engine::Ref<Qwest> quest);

    /// Hidden for the first seconds of the scene.
    engine::Ref<engine::Object> missionObj;
    engine::Ref<engine::Object> missionContent;
    engine::Ref<MissionItem> missionItem;
    engine::Ref<engine::Label> current_Name;
    engine::Ref<engine::Label> current_Desc;
    engine::Ref<engine::Label> current_Reward;
    /// The three views: the list, the chosen quest, and the question before cancelling.
    engine::Ref<engine::Object> mission_All;
    engine::Ref<engine::Object> mission_Current;
    engine::Ref<engine::Object> mission_Cancel;

    engine::Ref<Qwest> currentMission;

private:
    void OnCreate() override { Service<MissionCenter>::RegisterFirst(this); }
    void OnStart() override;

    void Select(engine::Ref<Qwest> quest);
    /// Takes the chosen quest off the map and shows the list again.
    void Forget();
};

}  // namespace Game::GlobalComponent::Qwest

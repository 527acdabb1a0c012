#pragma once

#include "game/foundation/services/service.hpp"
#include "game/missions/events/game_events.hpp"
#include "game/missions/quests/qwest.hpp"

class Achievement;

namespace Game::GlobalComponent::Qwest {

class QwestStart;

/// The hub of all quests and achievements. The rest of the game reports what happens to its `Event`.
class GameEventManager final : public engine::Component {
public:
    using QwestRef = engine::Ref<Qwest>;

    static void Describe(engine::Type<GameEventManager>& type);
    static engine::Ref<GameEventManager> Instance() { return Service<GameEventManager>::Required(); }

    GameEventManager();
    ~GameEventManager() override;

    /// Passes each event on to the current tasks of the active quests, then to the active achievements.
    IEvent& Event() { return *dispatcher; }

    /// Starts a quest that waits on the map. False while a timed quest or a massacre runs.
    bool StartQwest(QwestRef quest);
    /// `onCenter` says that the mission centre itself is asking.
    void QwestFailed(QwestRef quest, bool onCenter = false);
    void QwestResolved(QwestRef quest);

    void PlaceQuestOnMap(QwestRef quest);
    void ClearQuestOnMap(QwestRef quest);
    void GenerateQwestStartPoint(QwestRef quest);
    /// Removes the start point that was placed last.
    void ClearQwestStartPoint();
    void ToggleQwestMark(QwestRef quest, bool shown);
    /// The object that carries the quest's start mark on the mini-map; none for a quest without one.
    engine::Ref<engine::Object> StartMarkOf(QwestRef quest) const;
    void RefreshQwestArrow();
    /// The marked quest's current target, or none.
    engine::Ref<engine::Object> MarkedTarget() const { return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr; }
    /// The start point of a quest chosen in the mission centre and not yet begun, or none.
    engine::Ref<engine::Object> WaitingStart() const;

    void SaveAchievements();
    void LoadAchievements();

    /// The text of quest data, as the hub reads it, that holds these quests.
    static std::string QwestData(const std::vector<std::shared_ptr<Qwest>>& quests);
    /// Takes on the quests of more quest data, `source` naming it in errors, and offers those whose earlier quest is
    /// done. A quest of a name that it knows already is left out.
    void AddQwests(std::string_view data, const std::string& source);

    bool QwestSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return bool(CurrentTimeQwest); }

    /// The quest data, whatever the language.
    engine::Ref<engine::TextAsset> SerializedQwests_ZH;
    /// Carries the mini-map mark that follows the marked quest's target.
    engine::Ref<engine::Object> MMMark;
    /// Its children carry the quests' start marks, by `MMMarkId`.
    engine::Ref<engine::Object> MapMarksListTransform;
    /// The `DirectionArrow`, which is switched on whenever there is a target.
    engine::Ref<engine::Object> Arrow;
    /// Templates with a `QuestPickUp`.
    std::vector<engine::Ref<engine::Object>> questPickUps;
    engine::Ref<engine::Object> QwestStartPrefab;
    engine::Ref<engine::Object> QwestPointPrefab;
    engine::Ref<engine::Object> QwestVehiclePointPrefab;
    engine::Ref<engine::Object> QwestBossPointPrefab;
    /// The banner that announces an achievement.
    engine::Ref<engine::Object> achievmentUI;
    /// Overwrites the stored achievements with their initial state.
    bool AchievmentsReset = false;

    /// The quest whose target is shown.
    QwestRef MarkedQwest;
    /// While it runs, no other quest hears events.
    QwestRef CurrentTimeQwest;
    bool MassacreTaskActive = false;
    std::vector<QwestRef> ActiveQwests;
    std::vector<QwestRef> MissionCenterQwests;
    std::vector<engine::Ref<Achievement>> activeAchievements;
    std::vector<engine::Ref<Achievement>> allAchievements;

private:
    class GameEvent;

    static constexpr float failAlarmCD = 1.5f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveAchievements(); }
    void OnDestroy() override;

    void SetUpAchievements();
    void Begin(QwestRef quest);
    engine::Routine BeginAfterTransformation(QwestRef quest);
    void SoundRefusal();
    void Offer(QwestRef quest);
    void PassMarkOn(QwestRef from);
    void ReleaseTimer(QwestRef quest);
    void HideStartMarks();
    void UpdateTargetMarks();

    std::unique_ptr<IEvent> dispatcher;
    std::vector<std::shared_ptr<Qwest>> allQwests;
    /// Placed on the map and waiting at their start points.
    std::vector<QwestRef> availableQwests;
    engine::Ref<QwestStart> qwestStart;
    float lastFailAlarmTime = 0;
};

}  // namespace Game::GlobalComponent::Qwest

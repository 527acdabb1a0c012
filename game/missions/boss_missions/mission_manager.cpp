/*
 * Runs boss missions as a state machine that `OnFrame` steps. Start-up places a trigger for each
 * configured mission; entering one selects its mission, and confirming it sets `StartUp`, which
 * moves the player and loads the level and the boss. Timed transitions then lead through `Preplay`
 * to `Playing`. A win pays the rewards over time and sends the player back before `End`, while a
 * defeat goes to `End` directly, where level and boss are unloaded. The selection and the boss
 * live in the shared `m_Variables`.
 */
#include "game/missions/boss_missions/mission_manager.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/foundation/events/game_event.hpp"
#include "game/missions/boss_missions/trigger_point.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace Game::Mission {

using Character::PlayerInteractionsManager;

DESCRIBE(MissionManager) {
    FIELDS(OnMissionSelected, OnMissionComplete, OnMissionDefeate, OnMissionStarted, OnMissionEnded, m_MarkObject,
           m_TriggerPointObject, m_TriggerHolder, m_MarkHolder, m_MissionsConfigs, m_Variables, m_TeleportPlatform,
           m_PlayerPosition);
    STATE(m_CurrenScene, m_State, m_TransitionTime, m_NextState, bossDefeated);
    GETTERS(State);
    METHODS(PlayerStartMissionTriggerHandler, UserConfirmMission, UserRejectMission, UserDieHadler,
            MissionCompleteHandler, MissionDefeatHandler);
}

namespace {

void Raise(const Ref<Events::GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

void MissionManager::OnStart() {
    m_State = MissionState::Inactive;
    m_Variables->Instance = this;
    // Has to come before the start points are placed and the current mission is set, since it
    // wipes both.
    m_Variables->Clear();
    PlaceStartPoints();
    if (m_MissionsConfigs->Count() > 0) m_Variables->m_CurrentMission = m_MissionsConfigs->Item(0);
}

void MissionManager::PlaceStartPoints() {
    for (int index = 0; index < m_MissionsConfigs->Count(); ++index) {
        const auto mission = m_MissionsConfigs->Item(index);
        const MissionPoint& start = mission->startPosition;
        // The mission's own template goes first, then the manager's. With neither, the mission has
        // a trigger but no mark.
        const auto markTemplate = mission->m_MarkMapConfig ? mission->m_MarkMapConfig : m_MarkObject;
        const auto mark = markTemplate ? markTemplate->Copy(start.position, start.rotation, m_MarkHolder) : nullptr;
        // The trigger template is required and must carry a `TriggerPoint`, which is used at once.
        const auto trigger =
            m_TriggerPointObject->Copy(start.position, start.rotation, m_TriggerHolder)->Find<TriggerPoint>();
        // The captured index is the mission's place in the configs and also in `m_Variables`,
        // because the list was emptied beforehand and each pass adds one entry.
        trigger->m_OnCharacterEnter.Add(this, fmt::format("start {}", index),
                                        [this, index] { PlayerStartMissionTriggerHandler(index); });
        m_Variables->Add({mission, mark, trigger});
    }
}

void MissionManager::OnEnable() {
    Scenes::Loaded().Add(this, "loaded", [this](const std::string& name, LoadMode) { SceneLoaded(name); });
    Scenes::Unloaded().Add(this, &MissionManager::SceneUnloaded);
}

void MissionManager::OnDisable() {
    // Takes back both subscriptions made in `OnEnable`, so that turning the manager off and on
    // again does not leave it subscribed twice.
    Scenes::Loaded().RemoveAll(this);
    Scenes::Unloaded().RemoveAll(this);
}

void MissionManager::SceneLoaded(const std::string& name) {
    // The city itself loads before the start points are placed.
    if (m_Variables->m_SelectedMission >= m_Variables->Count()) return;
    const auto& selected = m_Variables->Item(m_Variables->m_SelectedMission).mission;
    // The scene is remembered once it has loaded, not when loading is requested, and scenes other
    // than the selected mission's are ignored.
    if (name == selected->sceneName) m_CurrenScene = name;
}

// Without this a replay would find the scene still remembered, and refuse to load it.
void MissionManager::SceneUnloaded(const std::string& name) {
    if (name == m_CurrenScene) m_CurrenScene.clear();
}

// Replaces a transition that is still pending. With 2 seconds and frames of 0.5, the fourth frame
// sets `next`, and the frame after that acts on it.
void MissionManager::SetTimedTransition(MissionState next, float seconds) {
    m_NextState = next;
    m_TransitionTime = seconds;
    m_State = MissionState::TimedTransition;
}

// Only records the choice and announces it. The mission itself waits for `UserConfirmMission`.
void MissionManager::PlayerStartMissionTriggerHandler(int index) {
    const auto mission = m_Variables->Item(index).mission;
    Log::Info("Player try start mission: {}", mission->missionId);
    m_Variables->m_SelectedMission = index;
    m_Variables->m_CurrentMission = mission;
    Raise(OnMissionSelected);
}

void MissionManager::UserConfirmMission() {
    // Started on confirming as well as on rejecting, since the trigger has to be made ready again
    // in either case.
    Start(RestartTriggerRoutine());
    m_State = MissionState::StartUp;
}

void MissionManager::UserRejectMission() { Start(RestartTriggerRoutine()); }

Routine MissionManager::RestartTriggerRoutine() {
    // Fetched before the wait, so that selecting another mission meanwhile does not change which
    // trigger is reset.
    const auto trigger = m_Variables->Item(m_Variables->m_SelectedMission).startPointTrigger;
    const auto players = PlayerInteractionsManager::Instance();
    // Resetting the trigger while the player still stands at it could offer the mission again
    // straight away, so the distance is checked once a second until the player has left.
    while (Distance(players->GetPlayerPosition(), trigger->Host().Position()) < kTriggerLeaveDistance)
        co_await Seconds(1);
    trigger->Reset();
}

void MissionManager::OnFrame() {
    switch (m_State) {
        case MissionState::TimedTransition:
            m_TransitionTime -= Time::Delta();
            if (m_TransitionTime <= 0) m_State = m_NextState;
            break;
        case MissionState::StartUp:
            Log::Info("State: StartUp");
            TeleportPlayerToMission();
            LazyLoadItems();
            ActivateTeleportPlatform(false);
            // Gives the teleport and the gradual scene load time to proceed; the transition runs
            // on time alone and does not check that either has finished.
            SetTimedTransition(MissionState::Preplay, kStartUpSeconds);
            break;
        case MissionState::Preplay:
            SetTimedTransition(MissionState::Playing, kPreplaySeconds);
            Raise(OnMissionStarted);
            break;
        case MissionState::End:
            Log::Info("State: EndGame");
            LazyUnLoadItems();
            // Set before the event is raised, so listeners already see the mission as over.
            m_State = MissionState::Inactive;
            Raise(OnMissionEnded);
            break;
        case MissionState::Inactive:
        case MissionState::Playing: break;
    }
}

void MissionManager::ActivateTeleportPlatform(bool active) {
    if (m_TeleportPlatform) m_TeleportPlatform->SetActive(active);
}

void MissionManager::TeleportPlayerToMission() {
    const MissionPoint& arrival = Current().teleportPosition;
    if (m_TeleportPlatform) m_TeleportPlatform->SetPosition(arrival.position);
    ActivateTeleportPlatform(true);
    Start(TeleportRoutine(arrival));
}

void MissionManager::TeleportPlayerToCity() { Start(TeleportRoutine(Current().exitPosition)); }

// The player service refuses while the player cannot be moved, for instance in the middle of a fall.
Routine MissionManager::TeleportRoutine(MissionPoint point) {
    // Asks again each frame until the service accepts. The point is taken by value because the
    // routine can outlive the caller's reference.
    while (!PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(point.position, point.rotation))
        co_await Frames(1);
}

void MissionManager::LazyLoadItems() {
    LoadLevelMission();
    LoadBoss();
}

void MissionManager::LazyUnLoadItems() {
    UnloadLevelMission();
    UnloadBoss();
}

void MissionManager::LoadLevelMission() {
    const std::string& scene = Current().sceneName;
    // `SceneUnloaded` clears the remembered name, so a match means that the level from the last
    // run is still there. The load is then skipped, but the boss is still made.
    if (m_CurrenScene == scene) return Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
    Scenes::LoadGradually(scene, LoadMode::Additive);
}

void MissionManager::UnloadLevelMission() {
    if (!m_CurrenScene.empty() && Scenes::IsLoaded(m_CurrenScene)) Scenes::Unload(m_CurrenScene);
}

void MissionManager::LoadBoss() {
    // Removes a boss left from an earlier run, so that `m_CurrentBoss` is the only one this
    // manager has to destroy.
    UnloadBoss();
    const MissionPoint& spawn = Current().bossSpawnPosition;
    const auto boss = CopyOf(Current().bossObject, spawn.position, spawn.rotation);
    m_Variables->m_CurrentBoss = boss;
    bossDefeated = false;
    boss->Setup(Current().m_LevelPoints);
    // Subscribes on the fresh copy, so each run's boss reports its own death.
    boss->m_HitEntity->DiedEvent.Add(this, &MissionManager::MissionCompleteHandler);
}

void MissionManager::UnloadBoss() {
    if (const auto boss = m_Variables->m_CurrentBoss) boss->Host().Destroy();
    // Makes a second call harmless: with no boss set, nothing is destroyed.
    m_Variables->m_CurrentBoss = nullptr;
}

void MissionManager::MissionComplete() {
    Log::Info("MissionComplete!!!");
    // The state stays `Playing` while the rewards are paid, so this flag is what stops a death in
    // that time from counting as a defeat.
    bossDefeated = true;
    Start(RewardRoutine());
}

Routine MissionManager::RewardRoutine() {
    MissionConfigBase& mission = Current();
    // Counted and saved before the first wait, so the win stands even if the routine is cut short.
    mission.IncreaseComleteCount();
    for (std::size_t i = 0; i < mission.m_RewardList.size(); ++i) {
        // Pauses between rewards but not before the first: three rewards take two intervals.
        if (i > 0) co_await Seconds(kRewardInterval);
        mission.m_RewardList[i]->Award();
    }
    co_await Seconds(kAfterRewardsSeconds);
    Raise(OnMissionComplete);
    co_await Seconds(kBeforeExitSeconds);
    TeleportPlayerToCity();
    SetTimedTransition(MissionState::End, kAfterExitSeconds);
}

void MissionManager::UserDieHadler() {
    Log::Info("PlayerDie!!!");
    // A death in another state, such as during `Preplay`, does not end the mission as a defeat.
    if (m_State == MissionState::Playing && !bossDefeated) MissionDefeat();
    if (const auto kit = Constant::Instance()) kit->changeState(ScreenState::kBossMissionDeath);
}

void MissionManager::MissionDefeat() {
    Log::Info("MissionDefeat!!!");
    // The unloading follows in the next `OnFrame` that sees `End`, so listeners to the defeat
    // event run while the boss is still there.
    m_State = MissionState::End;
    Raise(OnMissionDefeate);
}

}  // namespace Game::Mission

/*
 * Keeps the quests from loading to their end and looks after the storing of achievements. A loaded
 * quest is offered in MissionCenterQwests, waits in availableQwests once placed on the map, moves
 * to ActiveQwests in Begin, and leaves through QwestResolved or QwestFailed. allQwests owns the
 * quests, and the other lists only refer to them. MarkedQwest is the active quest whose target is
 * shown, and CurrentTimeQwest blocks new starts while it is set.
 */
#include "game/missions/quests/game_event_manager.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/foundation/profile/quilo_serializier.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/guide/ui_highlights_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"
#include "game/missions/quests/updater.hpp"
#include "game/missions/tasks/base_task.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::PlayerManager;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr float kTransformationSeconds = 2;
/// The guide's tips: the opening is done; the quest needs the robot.
constexpr int kOpeningDoneTip = 3;
constexpr int kOtherFormTip = 7;

}  // namespace

DESCRIBE(GameEventManager) {
    FIELDS(SerializedQwests_ZH, MMMark, MapMarksListTransform, Arrow, questPickUps, QwestStartPrefab, QwestPointPrefab,
           QwestVehiclePointPrefab, QwestBossPointPrefab, achievmentUI, AchievmentsReset);
    STATE(MarkedQwest, CurrentTimeQwest, MassacreTaskActive, ActiveQwests, MissionCenterQwests, availableQwests,
          allQwests, activeAchievements, allAchievements);
    METHODS(StartQwest, QwestFailed, PlaceQuestOnMap, SaveAchievements, MarkedTarget);
}

void GameEventManager::OnCreate() {
    const auto display = UI::UIGame::Instance();
    // A hub that is not the registered one subscribes to nothing, and neither does one in a scene
    // without the game display.
    if (!Service<GameEventManager>::RegisterFirst(this) || !display) return;
    display->OnExitInMenu.Add(this, &GameEventManager::SaveAchievements);
    display->OnPausePanelOpen.Add(this, &GameEventManager::SaveAchievements);
}

void GameEventManager::OnStart() {
    HideStartMarks();
    if (SerializedQwests_ZH) AddQwests(SerializedQwests_ZH->Text, SerializedQwests_ZH->Path());
    SetUpAchievements();
    CurrentTimeQwest = nullptr;
}

void GameEventManager::OnFrame() {
    UpdateTargetMarks();
    Updater::Update();
}

void GameEventManager::OnAppPause(bool paused) {
    if (paused) SaveAchievements();
}

// The tasks' subscriptions end by themselves, when the tasks are freed with the hub.
void GameEventManager::OnDestroy() { Updater::Clear(); }

std::string GameEventManager::QwestData(const std::vector<std::shared_ptr<Qwest>>& quests) {
    // The serializer wraps the list in an outer object, and only its "$content" is kept.
    return QuiloSerializier::JSONDeserialize(QuiloSerializier::JSONSerialize(quests)).At("$content").Dump();
}

void GameEventManager::AddQwests(std::string_view data, const std::string& source) {
    auto added = Within(source, [&] { return QuiloSerializier::JSONDeserialize<decltype(allQwests)>(data); });
    // Empty entries go first, since the loop below dereferences each quest.
    std::erase(added, nullptr);
    Log::Info("遍历任务：{}", added.size());
    const QwestProfile::Status done = QwestProfile::QwestStatus();
    for (const auto& quest : added) {
        // One quest's bad data keeps that quest out of the game, and the others play.
        if (const auto fault = quest->DataFault()) {
            Log::Error("{}: the quest \"{}\" is left out: {}", source, quest->Name, *fault);
            continue;
        }
        const auto sameName = [&](const auto& known) { return known->Name == quest->Name; };
        // The name is the key under which a finished quest is stored, so two quests of one name
        // would share one result.
        if (std::any_of(allQwests.begin(), allQwests.end(), sameName)) {
            Log::Warning("{}: the quest \"{}\" is known already", source, quest->Name);
            continue;
        }
        const auto parent = quest->ParentQwest.lock();
        // In a chain A, B, C with only A done, B is offered now. C has to wait until B is
        // resolved, and A is not offered again.
        if (!done.contains(quest->Name) && (!parent || done.contains(parent->Name)))
            MissionCenterQwests.emplace_back(quest.get());
        allQwests.push_back(quest);
    }
}

void GameEventManager::SetUpAchievements() {
    allAchievements = FindAllInChildren<Achievement>();
    for (const auto& achievement : allAchievements) achievement->Init();
    // Saving before loading is what makes the reset work: the initial state replaces the stored
    // one, and the load then reads it back.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    activeAchievements = allAchievements;
    // Finished achievements leave the active list, so the dispatcher no longer passes them events.
    // They stay in allAchievements and are still saved.
    std::erase_if(activeAchievements, [](const auto& achievement) { return achievement->achiveParams.isDone; });
}

void GameEventManager::SaveAchievements() {
    for (const auto& achievement : allAchievements) achievement->SaveIfKnown();
    if (const auto collections = Game::GlobalComponent::CollectionPickUpsManager::Instance())
        collections->SaveCollections();
}

void GameEventManager::LoadAchievements() {
    for (const auto& achievement : allAchievements) achievement->LoadAchiev();
}

// True means that the request was accepted, not that the quest is running: the start may wait for
// the transformation, and Begin may still drop a quest whose Init throws.
bool GameEventManager::StartQwest(QwestRef quest) {
    if (TimeQwestActive() || MassacreTaskActive) {
        SoundRefusal();
        return false;
    }
    // Only a quest placed on the map can start, which also turns away one that has already begun.
    if (!Contains(availableQwests, quest)) return false;
    const bool needsRobot = quest->MMMarkId == Qwest::kGuidedShopMark || quest->MMMarkId == Qwest::kGuidedTipMark;
    if (needsRobot && PlayerInteractionsManager::Instance()->sitInVehicle) {
        Start(BeginAfterTransformation(quest));
    } else {
        Begin(quest);
    }
    return true;
}

void GameEventManager::SoundRefusal() {
    // Repeated tries do not stack the sound: after a refusal at 10 s, one at 11 s is silent and
    // one at 12 s is heard again.
    if (Time::Now() - lastFailAlarmTime <= failAlarmCD) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                                    TypeOfSound::Fail);
    lastFailAlarmTime = Time::Now();
}

Routine GameEventManager::BeginAfterTransformation(QwestRef quest) {
    if (const auto transformer = PlayerManager::Hero().Transformer) transformer->Transform();
    co_await RealSeconds(kTransformationSeconds);
    // The quest may have been taken off the map during the wait, or begun by an earlier request
    // for the same start. Without this test it would begin twice.
    if (!Contains(availableQwests, quest)) co_return;
    Begin(quest);
    const auto guide = GuideManager::Instance();
    if (guide && quest->MMMarkId == Qwest::kGuidedTipMark) guide->SetGuideTips(kOtherFormTip, false);
}

void GameEventManager::Begin(QwestRef quest) {
    // The quest joins the active list before Init, because its first task can end within Init, and
    // QwestResolved must then find it there to remove it.
    ActiveQwests.push_back(quest);
    RemoveFirst(availableQwests, quest);
    ToggleQwestMark(quest, false);
    try {
        quest->Init();
    } catch (const std::exception& error) {
        // Whatever the check on loading missed leaves no half-started quest behind.
        RemoveFirst(ActiveQwests, quest);
        // Init may have started the countdown before it threw, so that is cancelled too.
        QwestTimerManager::Instance()->QwestCanceled(quest);
        Log::Error("the quest \"{}\" cannot start: {}", quest->Name, error.what());
        return;
    }
    // Its first task may have ended it already.
    if (Contains(ActiveQwests, quest)) {
        MarkedQwest = quest;
        if (quest->IsTimeQwest()) {
            CurrentTimeQwest = quest;
            BackgroundMusic::instance()->PlayTimeQuestClip();
        }
    }
    // Needed here as well as in MoveToTask, because starting the first task does not refresh the
    // mark by itself.
    RefreshQwestArrow();
    if (const auto guide = GuideManager::Instance()) guide->missionPoint = 0;
}

void GameEventManager::QwestResolved(QwestRef quest) {
    if (TimeQwestActive() && CurrentTimeQwest != quest) return;
    ReleaseTimer(quest);
    RemoveFirst(ActiveQwests, quest);
    // Taken out before Offer, which skips a name that is already listed. A repeatable quest
    // therefore returns to the end of the list.
    RemoveFirst(MissionCenterQwests, quest);
    if (quest->RepeatableQuest) {
        Offer(quest);
    } else {
        // Stored by name, so AddQwests will not offer the quest again on a later load and will
        // offer its follow-ups. A repeatable quest is never stored as done.
        QwestProfile::MarkDone(quest->Name);
        for (const auto& followUp : quest->QwestTree) Offer(followUp.lock().get());
    }
    // Has to follow the removal from ActiveQwests, or the finished quest could be picked as its
    // own successor.
    PassMarkOn(quest);
    MissionCenter::Instance()->ResolvedMission(quest);
    if (quest->Name == Qwest::kOpeningName) {
        const auto guide = GuideManager::Instance();
        if (guide && guide->transformationBtn) guide->transformationBtn->SetActive(true);
        if (guide) {
            guide->SetGuideTips(kOpeningDoneTip, false);
            guide->SetGuideMask(guide->guideRects.transformation_Btn, true, true);
        }
    }
}

void GameEventManager::QwestFailed(QwestRef quest, bool onCenter) {
    // A second report of the same failure ends here, before any message or sound.
    if (!Contains(ActiveQwests, quest)) return;
    if (const auto task = quest->GetCurrentTask()) task->Failed();
    // The quest stays in MissionCenterQwests, so a failed quest can be chosen again.
    RemoveFirst(ActiveQwests, quest);
    PassMarkOn(quest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFailed, quest->QwestTitle);
    PointSoundManager::Instance()->PlaySoundAtPoint(kZero, "QwestFailed");
    ReleaseTimer(quest);
    // The countdown belongs to one quest, and another's failure leaves it running.
    QwestTimerManager::Instance()->QwestCanceled(quest);
    if (UIHighlightsManager::InstanceExist()) UIHighlightsManager::Instance()->FinishedHighlightQuesst();
    // When the mission centre itself asked for the failure, it is not told of it again.
    if (!onCenter) MissionCenter::Instance()->MissionFailed(quest);
}

void GameEventManager::Offer(QwestRef quest) {
    // An expired follow-up arrives as null. The opening quest is not offered again, whatever leads
    // to it.
    if (!quest || quest->Name == Qwest::kOpeningName) return;
    // A follow-up that was left out for its data.
    const auto known = [&](const auto& kept) { return kept.get() == quest.Get(); };
    if (std::none_of(allQwests.begin(), allQwests.end(), known)) return;
    const auto sameName = [&](const QwestRef& offered) { return offered->Name == quest->Name; };
    if (std::none_of(MissionCenterQwests.begin(), MissionCenterQwests.end(), sameName))
        MissionCenterQwests.push_back(quest);
}

void GameEventManager::PassMarkOn(QwestRef from) {
    if (MarkedQwest != from) return;
    // The mark goes to the quest that has been active longest. If A and B run and the marked B
    // ends, A is marked; with none left, the mark is empty.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::ReleaseTimer(QwestRef quest) {
    // The end of another quest leaves the timed one and its music alone.
    if (CurrentTimeQwest != quest) return;
    CurrentTimeQwest = nullptr;
    BackgroundMusic::instance()->StopTimeQuestClip();
}

}  // namespace Game::GlobalComponent::Qwest

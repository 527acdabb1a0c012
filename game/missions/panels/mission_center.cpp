/*
 * Shows the offered quests as rows and tracks the one the player has chosen. RefreshMission builds
 * the rows from GameEventManager's list, a click on a row passes its texts and quest to
 * GetMission, and currentMission holds the choice until it is cancelled, fails or succeeds. Select
 * is the one place that changes currentMission, so the visible view always matches it. Dropping a
 * choice also takes its marks off the map.
 */
#include "game/missions/panels/mission_center.hpp"

#include "engine/ui/label.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/panels/task_panel_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr float kOpensAfterSeconds = 9;

}  // namespace

DESCRIBE(MissionItem) {
    FIELDS(mission_Name, mission_Desc, mission_Money, mission_Exp);
    STATE(qwest);
    METHODS(Clicked);
}

// Lengths are counted in code points, not bytes, so Chinese text is measured by its characters.
// With lines of 12, 30 and 50 characters the second is taken, since the third is not looked at; on
// a tie the first stays.
std::string MissionItem::DescParsing(const std::string& dialog) {
    // A quest may start without words, or with a single line: the row tells what there is.
    if (Qwest::DialogFault(dialog) || CodePoints(dialog).size() <= Qwest::MinCharDialogLength) return "";
    const auto lines = DialogSystem::Dialog::Parse(dialog).Replics;
    std::string longest;
    for (std::size_t index = 0; index < std::min<std::size_t>(lines.size(), 2); ++index) {
        const std::string& line = lines[index].Replica;
        if (CodePoints(line).size() > CodePoints(longest).size()) longest = line;
    }
    return Replaced(longest, "- ", "");
}

void MissionItem::Init(const std::string& name, const std::string& dialog, int money, int experience,
                       Ref<Qwest> quest) {
    mission_Name->SetText(name);
    mission_Desc->SetText(DescParsing(dialog));
    // The format is picked by language at run time, which fmt accepts only through fmt::runtime.
    // Each translation must keep its one placeholder: 50 gives "Money +50".
    mission_Money->SetText(fmt::format(fmt::runtime(Spoken("金钱 +{}", "Money +{}")), money));
    mission_Exp->SetText(fmt::format(fmt::runtime(Spoken("经验 +{}", "XP +{}")), experience));
    qwest = quest;
}

void MissionItem::Clicked(Ref<Object> button) {
    // Passes on the texts already shown in the row, so the chosen quest's view reads the same.
    // Rewards of 50 and 20 become "Money +50, XP +20" in English.
    MissionCenter::Instance()->GetMission(mission_Name->Text(), mission_Desc->Text(),
                                          mission_Money->Text() + Spoken("，", ", ") + mission_Exp->Text(), qwest);
    if (const auto guide = GuideManager::Instance()) guide->GuideClick(button);
}

DESCRIBE(MissionCenter) {
    FIELDS(missionObj, missionContent, missionItem, current_Name, current_Desc, current_Reward, mission_All,
           mission_Current, mission_Cancel);
    STATE(currentMission);
    METHODS(InitMissionCenter, RefreshMission, CancelMission);
}

void MissionCenter::OnStart() {
    missionObj->SetActive(false);
    Select(nullptr);
    After(kOpensAfterSeconds, &MissionCenter::InitMissionCenter);
}

void MissionCenter::InitMissionCenter() {
    // The rows are built while the panel is still hidden, which also gives the guide its
    // mission_Item before the player can open the list.
    RefreshMission();
    const auto guide = GuideManager::Instance();
    if (guide && !QwestProfile::IsDone(Qwest::kOpeningName))
        guide->SetGuideMask(guide->guideRects.mission_Btn, false, true);
    missionObj->SetActive(true);
}

void MissionCenter::RefreshMission() {
    // A copy, so that the reversal below leaves the manager's own order untouched.
    std::vector<Ref<Qwest>> allMissions = GameEventManager::Instance()->MissionCenterQwests;
    ExtensionMethods::DestroyChildrens(*missionContent);
    // Until the opening quest is done the last offered quest comes first: A, B, C is listed as C,
    // B, A, and the guide points at C.
    if (!QwestProfile::IsDone(Qwest::kOpeningName)) std::reverse(allMissions.begin(), allMissions.end());
    Ref<MissionItem> top;
    for (const Ref<Qwest>& quest : allMissions) {
        const UniversalReward& reward = quest->Rewards;
        const auto row = CopyOf(missionItem, missionContent);
        row->Init(quest->QwestTitle, quest->StartDialog, reward.MoneyReward, reward.ExperienceReward, quest);
        if (!top) top = row;
    }
    // The guide points at the button of the row on top.
    const auto guide = GuideManager::Instance();
    if (guide && top) guide->guideRects.mission_Item = top->Host().FindChild("GetButton");
}

// An empty quest brings back the list, any other shows the chosen quest. The cancel question is
// closed in both cases.
void MissionCenter::Select(Ref<Qwest> quest) {
    currentMission = quest;
    mission_All->SetActive(!quest);
    mission_Current->SetActive(bool(quest));
    mission_Cancel->SetActive(false);
}

void MissionCenter::GetMission(const std::string& name, const std::string& description, const std::string& reward,
                               Ref<Qwest> quest) {
    current_Name->SetText(name);
    current_Desc->SetText(description);
    current_Reward->SetText(Spoken("任务完成奖励：", "Reward: ") + reward);
    Select(quest);

    // The opening quest goes on running after a cancel, and must not be started a second time.
    const auto hub = GameEventManager::Instance();
    if (Contains(hub->ActiveQwests, quest)) return;
    hub->PlaceQuestOnMap(quest);
    if (const auto marks = UI::UIMarkManager::Instance()) {
        // The target is set before the mark is switched on, so it does not appear at its former
        // place.
        marks->SetTargetStaticMark(hub->StartMarkOf(quest));
        marks->ActivateStaticMark(true);
    }
    TaskPanelManager::Instance()->ShowTaskText(Spoken("跟随指示", "Follow the arrow"));
}

bool MissionCenter::CanGiveUp(const Qwest& quest) { return quest.MMMarkId != Qwest::kOpeningMark; }

void MissionCenter::CancelMission() {
    // Kept in a local because Forget empties currentMission. Since the choice is gone before
    // QwestFailed runs, a MissionFailed call for this quest during it would find no match and
    // return.
    const Ref<Qwest> quest = currentMission;
    if (!quest) return;
    Forget();
    // The player gives up the chosen quest, never another that happens to be marked.
    const auto hub = GameEventManager::Instance();
    if (Contains(hub->ActiveQwests, quest) && CanGiveUp(*quest)) {
        QwestTimerManager::Instance()->QwestCanceled(quest);
        hub->QwestFailed(quest, true);
    }
    // Comes last, so the task text is refreshed after the quest has been failed.
    TaskPanelManager::Instance()->RefreshTaskText();
}

void MissionCenter::MissionFailed(Ref<Qwest> quest) {
    if (quest != currentMission) return;
    Forget();
    TaskPanelManager::Instance()->RefreshTaskText();
}

// Select must stay last: the two map calls above it still need currentMission to know which quest
// to clear.
void MissionCenter::Forget() {
    const auto hub = GameEventManager::Instance();
    RefreshMission();
    if (const auto marks = UI::UIMarkManager::Instance()) marks->ActivateStaticMark(false);
    hub->ClearQuestOnMap(currentMission);
    hub->ToggleQwestMark(currentMission, false);
    Select(nullptr);
}

void MissionCenter::ResolvedMission(Ref<Qwest> quest) {
    // The rows are rebuilt whichever quest succeeded, while the choice is dropped only if it was
    // that one.
    RefreshMission();
    if (quest == currentMission) Select(nullptr);
}

}  // namespace Game::GlobalComponent::Qwest

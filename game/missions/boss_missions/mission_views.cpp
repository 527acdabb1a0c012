/*
 * Shows the boss missions on screen and sends the player's answers back. The controller's handlers
 * read the current mission and boss from the manager's variables, fill the view that fits the
 * event, and switch the panels around it. Confirm and Reject run the other way, lifting the pause
 * and tidying the windows before the manager is told. A mission must therefore already be set in
 * those variables when a handler runs. The boss's bar works by itself once set up, shaking from
 * its own frame update.
 */
#include "game/missions/boss_missions/mission_views.hpp"

#include "engine/ui/ui.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/boss_missions/mission_manager.hpp"

using namespace engine;

namespace Game::Mission::UI {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

/// Capitals for the Latin letters; other scripts have none.
std::string Capitals(std::string text) {
    // Works byte by byte: in UTF-8 the bytes of other scripts lie outside 'a' to 'z', so they pass
    // through unchanged.
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return text;
}

}  // namespace

DESCRIBE(StartMissionView) { FIELDS(m_Icon, m_Title, m_Definition, m_Objective, m_RewardHolder, m_RewardPrefab); }

void StartMissionView::Fill(const MissionConfigBase& mission) {
    if (m_Icon) m_Icon->SetArt(mission.icon);
    SetText(m_Title, mission.title);
    SetText(m_Definition, mission.definition);
    SetText(m_Objective, mission.objective);
    if (!m_RewardHolder) return;
    // The rows of the mission shown before go first, or the rewards would pile up at each opening.
    // This comes ahead of the prefab check, so without a prefab the list is left empty.
    for (const auto& child : m_RewardHolder->Children()) child->Destroy();
    if (!m_RewardPrefab) return;
    for (const Ref<MissionReward>& reward : mission.m_RewardList)
        if (reward) CopyOf(m_RewardPrefab, m_RewardHolder)->Fill(*reward);
}

DESCRIBE(DefeatMissionView) { FIELDS(m_Icon, m_Title, m_Definition, m_Objective); }

void DefeatMissionView::Fill(const MissionConfigBase& mission) {
    if (m_Icon) m_Icon->SetArt(mission.icon);
    SetText(m_Title, mission.title);
    SetText(m_Definition, mission.definition);
    SetText(m_Objective, mission.objective);
}

DESCRIBE(RewardView) { FIELDS(m_Icon, m_Label); }

void RewardView::Fill(const MissionReward& reward) {
    if (m_Icon) {
        m_Icon->SetArt(reward.icon);
        m_Icon->SetTint(reward.iconColor);
    }
    SetText(m_Label, reward.title);
}

DESCRIBE(BossView) {
    FIELDS(m_Icon, m_Label, m_Slider, m_Holder, m_ShakePower, m_ShakeSpeed, m_OffsetX, m_OffsetY);
    STATE(m_TimerShake);
    METHODS(SetValue);
}

void BossView::OnCreate() {
    // The resting place is read once, before a shake can move the holder. Offsets are added to it
    // and not to the current position, so repeated hits cannot make the bar drift.
    if (m_Holder) origin = m_Holder->LocalPosition();
}

void BossView::Setup(Ref<Sprite> icon, const std::string& title) {
    if (m_Icon) m_Icon->SetArt(icon);
    SetText(m_Label, Capitals(title));
    if (m_Slider) m_Slider->SetValue(1);
}

void BossView::SetValue(float share) {
    if (m_Slider) m_Slider->SetValue(share);
    // A share below 1 restarts the shake from its beginning, even in the middle of an earlier one;
    // a full bar stays still.
    if (share < 1) m_TimerShake = 0;
}

void BossView::OnFrame() {
    if (!m_Holder) return;
    // The timer runs along the curves from 0 to 1, so a shake lasts 1 / m_ShakeSpeed seconds: at
    // speed 2, half a second. A curve value of 0.5 with a power of 10 moves the holder by 5.
    if (m_TimerShake < 1) {
        const float t = m_TimerShake;
        m_Holder->SetLocalPosition(origin + Vec3(m_OffsetX.At(t), m_OffsetY.At(t), 0) * m_ShakePower);
        m_TimerShake += Time::Delta() * m_ShakeSpeed;
    } else {
        m_Holder->SetLocalPosition(origin);
    }
}

DESCRIBE(MissionViewController) {
    FIELDS(m_Manager, m_MissionList, m_StartMissionView, m_DefeatMissionView, m_WaitPanel, m_CompletePanel, m_BossHpBar,
           m_EnabledOnStart, m_DisabledOnStart);
    STATE(timeWasFreezed);
    METHODS(MissionSelectedHandler, MissionStartedHandler, MissionDefeatedHandler, MissionCompleteHandler,
            MissionEndedHandler, Confirm, Reject, ConfirmRestartMission, RejectRestartMission);
}

// Checks nothing on the way: the manager, its variables and the current mission must all be set.
MissionConfigBase& MissionViewController::Mission() const { return *m_Manager->m_Variables->m_CurrentMission; }

void MissionViewController::ShowStartWindow(bool shown) { Show(&m_StartMissionView->Host(), shown); }

void MissionViewController::Pause() {
    // Remembers that the pause came from here, so that Resume leaves alone a pause that other code
    // has made.
    timeWasFreezed = true;
    GameplayUtils::PauseGame();
}

void MissionViewController::Resume() {
    if (!timeWasFreezed) return;
    timeWasFreezed = false;
    GameplayUtils::ResumeGame();
}

void MissionViewController::MissionSelectedHandler() {
    m_StartMissionView->Fill(Mission());
    ShowStartWindow(true);
    Show(m_WaitPanel, false);
    Show(&m_DefeatMissionView->Host(), false);
    Pause();
}

void MissionViewController::Confirm() {
    Resume();
    ShowStartWindow(false);
    Show(m_WaitPanel, true);
    m_Manager->UserConfirmMission();
}

void MissionViewController::Reject() {
    Resume();
    ShowStartWindow(false);
    Show(m_WaitPanel, false);
    m_Manager->UserRejectMission();
}

void MissionViewController::MissionStartedHandler() {
    ShowStartWindow(false);
    Show(m_WaitPanel, false);
    Show(&m_DefeatMissionView->Host(), false);
    const auto boss = m_Manager->m_Variables->m_CurrentBoss;
    m_BossHpBar->Setup(Mission().icon, Mission().title);
    if (boss) {
        // The boss is captured as it is now, so the manager must have set it before this event.
        // The handler ignores the damage passed in and reads the share of health left from the
        // boss itself.
        boss->m_HitEntity->DamageEvent.Add(this, "boss hit", [this, boss](float, Ref<HitEntity>) {
            if (boss) m_BossHpBar->SetValue(boss->GetHpStatus());
        });
    }
    Show(&m_BossHpBar->Host(), true);
    ShowOnStart(true);
}

void MissionViewController::ShowOnStart(bool started) {
    // The two lists are switched in opposite senses. An object in both follows m_EnabledOnStart,
    // whose loop runs last.
    for (const auto& object : m_DisabledOnStart) Show(object, !started);
    for (const auto& object : m_EnabledOnStart) Show(object, started);
}

void MissionViewController::MissionDefeatedHandler() {
    m_DefeatMissionView->Fill(Mission());
    ShowStartWindow(false);
    Show(m_WaitPanel, false);
    Show(&m_DefeatMissionView->Host(), true);
    Pause();
}

void MissionViewController::MissionCompleteHandler() {
    ShowStartWindow(false);
    Show(m_WaitPanel, false);
    Show(&m_DefeatMissionView->Host(), false);
    // Stays up, along with the health bar, until MissionEndedHandler takes both away.
    Show(m_CompletePanel, true);
}

void MissionViewController::MissionEndedHandler() {
    Show(m_CompletePanel, false);
    Show(&m_BossHpBar->Host(), false);
    ShowOnStart(false);
}

void MissionViewController::ConfirmRestartMission() {
    // Offers the same mission again. It makes no pause of its own, since the one made for the
    // defeat window holds until Confirm or Reject.
    m_StartMissionView->Fill(Mission());
    ShowStartWindow(true);
}

void MissionViewController::RejectRestartMission() { ShowStartWindow(false); }

}  // namespace Game::Mission::UI

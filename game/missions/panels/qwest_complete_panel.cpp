/*
 * Shows the reward of a finished quest for two seconds. ShowCompletedQwestInfo fills the panel,
 * switches the back buttons off and queues HideQwestInfo, which undoes this. The rewardShow flag
 * marks the time between the two, so that OnDestroy can restore the buttons if the hiding never
 * happened.
 */
#include "game/missions/panels/qwest_complete_panel.hpp"

#include "engine/ui/label.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/ui/panels/back_button.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

DESCRIBE(QwestCompletePanel) {
    FIELDS(MissionCompletePanel, HeaderText, RewardText);
    STATE(rewardShow);
}

Ref<QwestCompletePanel> QwestCompletePanel::Instance() {
    return Service<QwestCompletePanel>::Required("Qwest Complete Panel Not Find");
}

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string&, const UniversalReward& reward) {
    // Leaves before the back buttons are touched, so a quest without a reward needs no later
    // hiding.
    if (!reward.IsHaveReward()) return;
    MissionCompletePanel->SetActive(true);
    BackButton::ChangeBackButtonsStatus(false);
    HeaderText->SetText(Spoken("任 务 完 成", "Mission complete"));
    // The amount is paid in gems or in money, each with its own VIP factor.
    std::string text;
    if (reward.MoneyReward > 0) {
        const PlayerInfoType paid = reward.RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money;
        // The trailing space separates this part from the experience. When only experience is
        // given, the text starts directly with it.
        text += (reward.RewardInGems ? Spoken("钻石+", "Gems +") : Spoken("金钱+", "Money +")) +
                UniversalReward::AmountWithShareAddedText(paid, reward.MoneyReward) + " ";
    }
    if (reward.ExperienceReward > 0)
        text += Spoken("经验值+", "XP +") +
                UniversalReward::AmountWithShareAddedText(PlayerInfoType::Experience, reward.ExperienceReward);
    RewardText->SetText(text);
    rewardShow = true;
    After(kShowSeconds, &QwestCompletePanel::HideQwestInfo);
}

void QwestCompletePanel::HideQwestInfo() {
    // Resumes only a game that is paused at this moment; one that is running is left alone.
    if (GameplayUtils::OnPause()) GameplayUtils::ResumeGame();
    BackButton::ChangeBackButtonsStatus(true);
    MissionCompletePanel->SetActive(false);
    rewardShow = false;
}

// The back buttons' switch belongs to the run, and would stay off if the scene ended while the panel shows.
void QwestCompletePanel::OnDestroy() {
    // Once the panel is hidden the buttons are already back on, and switching them again could
    // override a later change made elsewhere.
    if (rewardShow) BackButton::ChangeBackButtonsStatus(true);
}

}  // namespace Game::GlobalComponent::Qwest

/*
 * Spends upgrade points on statistics, one point a step, and keeps the upgrade screen in line with
 * them. An element hands a press to the manager, which checks the points, the player's level and
 * the cap, then writes the new values through PlayerInfoManager and StatsManager. An element
 * redraws its button when enabled, after its own press and when the point balance changes, so
 * spending the last point on one element dims the others too.
 */
#include "game/missions/progression/upgrade_manager.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace Game::Character::Stats {
namespace {

constexpr int kPointsForAVideo = 5;
constexpr float kUnavailableAlpha = 0.3f;

void Refuse(const char* reason) {
    if (*Managers::GameManager::ShowDebugs) Log::Info("{}", reason);
}

}  // namespace

DESCRIBE(UpgradePanel) { FIELDS(name, type, OnState, OffState); }

DESCRIBE(UpgradeElement) {
    FIELDS(panel, stat, ButtonImage, progressBar);
    GETTERS(IsCanRaise);
    METHODS(Upgrade, SwitchButton);
}

void UpgradeElement::OnStart() {
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints,
                                                          {this, "points", [this](int) { RefreshButton(); }});
    progressBar->SetValue(static_cast<float>(StatsManager::GetStat(stat)));
}

// Leaves out the cap on the statistic: RefreshButton hides the button there, and the manager tests
// it before spending.
bool UpgradeElement::IsCanRaise() const {
    return PlayerInfoManager::UpgradePoints() > 0 && UpgradeManager::Instance()->EnoughLevelForStatUping(*this);
}

void UpgradeElement::Upgrade() {
    UpgradeManager::Instance()->Upgrade(this);
    // The manager writes the points before the statistic, so a refresh set off by the point
    // balance may still see the old statistic. This one runs after both writes and hides the
    // button once the cap is reached.
    RefreshButton();
}

void UpgradeElement::SwitchButton() { UpgradeManager::Instance()->SwitchBackground(panel); }

void UpgradeElement::RefreshButton() {
    ButtonImage->SetTint(kWhite.WithAlpha(IsCanRaise() ? 1 : kUnavailableAlpha));
    ButtonImage->Host().SetActive(StatsManager::GetStat(stat) < kMaxSpentPoints);
}

DESCRIBE(UpgradeManager) {
    FIELDS(Panels, LevelPerStatLevel);
    METHODS(Upgrade, UpgradeStat, SwitchBackground, GetSpReward);
}

void UpgradeManager::Upgrade(Ref<UpgradeElement> element) {
    // A dimmed button differs only in its tint, so the manager repeats the test before it takes a
    // point.
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(*element)) {
        return Refuse("Not enught upgrade points or not Enough Level For Stat Uping");
    }
    const int spent = StatsManager::GetStat(element->stat);
    if (spent >= kMaxSpentPoints) return Refuse("max lvl for this stat");

    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
    StatsManager::SaveStat(element->stat, spent + 1);
    element->progressBar->SetValue(static_cast<float>(spent + 1));
    if (const auto players = PlayerManager::Instance()) players->Player->UpdateStats(true);
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    const int level = PlayerInfoManager::Level();
    if (LevelPerStatLevel.empty() || level >= LevelPerStatLevel.back()) return true;
    // The points already spent pick the threshold. With {1, 5, 10}, a statistic at 1 needs player
    // level 5, and one at 7 is held to the last index and needs 10.
    return level >= LevelPerStatLevel.at(std::min(StatsManager::GetStat(element.stat), Count(LevelPerStatLevel) - 1));
}

void UpgradeManager::SwitchBackground(PanelsList tab) {
    for (const UpgradePanel& panel : Panels) {
        panel.OnState->SetActive(panel.type == tab);
        panel.OffState->SetActive(panel.type != tab);
    }
}

void UpgradeManager::GetSpReward() {
    Constant::Instance()->PlayVideoThen("技能点+5", [] {
        // The balance is read when the callback runs, not when the video is offered, so a change
        // made in between is kept.
        PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + kPointsForAVideo);
        Constant::Instance()->showTip(
            StoredLanguage() == LocalizationManager::chinese ? "获得额外技能点" : "Gain additional skill points");
    });
}

}  // namespace Game::Character::Stats

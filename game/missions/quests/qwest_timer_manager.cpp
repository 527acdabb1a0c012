/*
 * Runs a single countdown: `StartCountdown` sets the time and the quest, `OnStep` takes off the
 * time that has passed, and once nothing is left the quest is failed through `GameEventManager`. A
 * second start replaces the first. `EndCountdown` stops the clock and hides the text, whether the
 * time ran out or the quest was cancelled.
 */
#include "game/missions/quests/qwest_timer_manager.hpp"

#include "engine/ui/label.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/platform/offers/helpfull_ads_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr float kOfferHelpBelowSeconds = 5;

}  // namespace

DESCRIBE(QwestTimerManager) {
    FIELDS(TimerText);
    STATE(countdown, currentTimerValue, displayedMin, displayedSec);
    METHODS(StartCountdown, EndCountdown);
}

Ref<QwestTimerManager> QwestTimerManager::Instance() {
    return Service<QwestTimerManager>::Required("Qwest Timer Manager not found!");
}

void QwestTimerManager::StartCountdown(float seconds, Ref<Qwest> quest) {
    currentTimerValue = maxTimerValue = seconds;
    countdown = true;
    currentQwest = quest;
    UpdateDisplay();
    TimerText->Host().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    TimerText->SetText("");
    TimerText->Host().SetActive(false);
    currentTimerValue = 0;
    currentQwest = nullptr;
    displayedMin = displayedSec = 0;
}

void QwestTimerManager::QwestCanceled(Ref<Qwest> quest) {
    if (quest == currentQwest) EndCountdown();
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float share) {
    // `maxTimerValue` is the time at the start and does not grow with added time: for a quest of
    // 60 seconds, a share of 0.5 adds 30 each time.
    const float seconds = maxTimerValue * share;
    AddAdditionalTime(seconds);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime, std::to_string(ToInt(seconds)));
}

void QwestTimerManager::OnStep() {
    using namespace HelpfulAds;
    if (!countdown) return;
    // The check comes before the subtraction, so the quest fails one step after the time is used
    // up, unless time is added in between.
    if (currentTimerValue <= 0) {
        GameEventManager::Instance()->QwestFailed(currentQwest);
        return EndCountdown();
    }
    currentTimerValue -= Time::Delta();
    if (currentTimerValue < kOfferHelpBelowSeconds) {
        if (const auto offers = HelpfullAdsManager::Instance()) offers->OfferAssistance(HelpfullAdsType::Time);
    }
    UpdateDisplay();
}

void QwestTimerManager::UpdateDisplay() {
    // The last step may take the time below 0, which shows as nothing left.
    const int seconds = std::max(0, FloorToInt(currentTimerValue));
    const int wholeMinutes = seconds / 60;
    const auto minutes = static_cast<float>(wholeMinutes), rest = static_cast<float>(seconds % 60);
    // 125.7 seconds count as 125, so 2 and 5, shown as 02:05. Steps within the same second leave
    // the text alone.
    if (minutes == displayedMin && rest == displayedSec) return;
    displayedMin = minutes;
    displayedSec = rest;
    TimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace Game::GlobalComponent::Qwest

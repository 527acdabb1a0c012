/*
 * Shows a row of countdowns for the active power-ups. The panel compares its map with the active
 * list when enabled and at intervals after that: it drops ended timers, adds new ones and then
 * fits the row to the count. The timers come from a pool and go back to it. Each one counts down
 * by itself between checks and follows its power-up's own count only when the two drift apart.
 */
#include "game/shop/timers/power_up_timers.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/ui/dialogs/ui_descriptor.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;
using Game::Items::GameItemPowerUp;
using Game::Items::StuffManager;

namespace Game::Shop {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

DESCRIBE(PowerUpTimeStatusItem) {
    FIELDS(ShowedImage, Filler, TimerText, ShowDescriptionOnClick);
    STATE(CurrentPowerUp);
    METHODS(ShowDescription);
}

void PowerUpTimeStatusItem::Init(Ref<GameItemPowerUp> powerUp) {
    CurrentPowerUp = powerUp;
    ShowedImage->SetArt(powerUp->ShopVariables.ItemIcon);
    remainingTime = static_cast<float>(powerUp->RemainingDuration);
}

int PowerUpTimeStatusItem::Minutes() const { return static_cast<int>(remainingTime) / kSecondsPerMinute; }

// The countdown can slip below zero before it is corrected, and the remainder is then negative: -3
// % 60 is -3, shown as 0.
int PowerUpTimeStatusItem::Seconds() const { return std::max(static_cast<int>(remainingTime) % kSecondsPerMinute, 0); }

void PowerUpTimeStatusItem::OnFrame() {
    if (!CurrentPowerUp) return;
    const auto actual = static_cast<float>(CurrentPowerUp->RemainingDuration);
    remainingTime -= Time::Delta();
    // Counting by frame time keeps the display smooth. At 50 against an actual 47 it runs on, but
    // against 45 the gap of 5 exceeds MaxTimeDiff and it jumps to 45.
    if (std::abs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;
    // From a minute up only whole minutes show: 125 seconds read "2m", 59 read "59" and 7 read
    // "07".
    if (TimerText) TimerText->SetText(Minutes() >= 1 ? fmt::format("{}m", Minutes()) : fmt::format("{:02}", Seconds()));
    if (Filler) Filler->SetFill(1 - Fraction(0.0f, static_cast<float>(CurrentPowerUp->Duration), remainingTime));
}

void PowerUpTimeStatusItem::ShowDescription() const {
    if (!ShowDescriptionOnClick) return;
    // The text is built once per call, so the time in the tooltip stands still while it is shown.
    // 125 seconds appear as (02:05).
    const std::string text = fmt::format(
        "{} ({:02}:{:02})", ShopInfoPanel::DescriptionOf(CurrentPowerUp->ShopVariables), Minutes(), Seconds());
    UI::UIDescriptor::Instance()->ShowInfo(Find<Box>(), text, DescriptionShowedTime);
}

DESCRIBE(PowerUpTimeStatusPanel) {
    FIELDS(ContentContainer, StatusItemPrefab, RatioFitter, GridLayoutGroup, AdditionalAspectRatio, MaxShowedItemsCount,
           MinRemainingDurationToShow);
}

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    DropEndedTimers();
    FillContent();
    FitRow();
}

void PowerUpTimeStatusPanel::DropEndedTimers() {
    // Walks a copy, because erasing from the map itself would disturb the loop over it.
    for (const auto& [powerUp, timer] : OrderedMap(powerUpToStatus)) {
        if (Contains(*StuffManager::ActivePowerUps, powerUp)) continue;
        PoolManager::Instance()->ReturnToPool(timer);
        powerUpToStatus.erase(powerUp);
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    for (const Ref<GameItemPowerUp> powerUp : *StuffManager::ActivePowerUps) {
        // Checked before each addition, so when places run out the power-ups earlier in the active
        // list get them.
        if (MaxShowedItemsCount > 0 && Count(powerUpToStatus) >= MaxShowedItemsCount) return;
        // With a limit of 30, a power-up with 45 seconds left is passed over until a later check
        // finds it at 30 or less.
        const bool farFromItsEnd =
            MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow;
        if (powerUp->OffCD || farFromItsEnd || powerUpToStatus.contains(powerUp)) continue;
        const auto timer = powerUpToStatus[powerUp] = PoolManager::Instance()->GetFromPool(StatusItemPrefab);
        timer->Host().SetParent(ContentContainer, Keep::Local);
        timer->Host().SetLocalScale(kOne);
        timer->Init(powerUp);
    }
}

void PowerUpTimeStatusPanel::FitRow() const {
    const bool shown = !powerUpToStatus.empty();
    Find<Picture>()->SetEnabled(shown);
    GridLayoutGroup->SetEnabled(shown);
    RatioFitter->SetEnabled(shown);
    // One unit of width per timer plus the fixed extra: 3 timers and 0.5 give a ratio of 3.5. An
    // empty row is hidden and its ratio left alone.
    if (shown) RatioFitter->Ratio = AdditionalAspectRatio + static_cast<float>(Count(powerUpToStatus));
}

}  // namespace Game::Shop

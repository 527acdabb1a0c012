/*
 * Pays one reward per calendar day over a cycle of seven and keeps the progress in two
 * preferences: the days collected and the date of the last collection. UpdateDailyInfo reads both,
 * decides whether today's reward is still open and redraws the buttons from that. GetDailyReward
 * pays, saves and calls UpdateDailyInfo again, so fields and view follow the saved values. The
 * video reward in GetReward is separate and touches neither preference.
 */
#include "game/missions/daily/daily_manager.hpp"

#include <ctime>
#include <regex>

#include "engine/os/preferences.hpp"
#include "engine/ui/controls.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace Game::GlobalComponent {
namespace {

constexpr const char* kDayKey = "DailyDay";
constexpr const char* kDateKey = "DailyDate";
constexpr int kDaysInCycle = 7;
constexpr float kHideAfterSeconds = 0.5f;
constexpr int kVideoMoney = 2000;
constexpr int kVideoGems = 100;

struct DayReward {
    int money;
    int gems;
};
constexpr std::array<DayReward, kDaysInCycle> kDayRewards{
    {{1000, 0}, {0, 50}, {2000, 0}, {0, 100}, {3000, 0}, {0, 150}, {4000, 200}}};

/// Today on the device's clock, as "yyyy:MM:dd".
std::string TodayText() {
    // The division leaves whole seconds; 11,644,473,600 is the distance in seconds from the start
    // of 1601 to that of 1970, which turns the count into Unix time.
    const std::time_t unixTime = TimeManager::Now() / TimeManager::kTicksPerSecond - 11'644'473'600;
    std::tm date{};
    localtime_r(&unixTime, &date);
    return fmt::format("{:04}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

/// Dates are written year:month:day with leading zeros, so that their order is that of their texts.
bool ReadableDate(const std::string& date, const std::string& today) {
    static const std::regex form(R"(\d{4}:(0[1-9]|1[0-2]):(0[1-9]|[12]\d|3[01]))");
    // The text comparison works only because the pattern demands leading zeros: month 09 sorts
    // before 10, while a bare 9 would sort after it.
    return std::regex_match(date, form) && date <= today;
}

void Show(Ref<Object> button, const char* child, bool shown) {
    if (const auto part = button->FindChild(child)) part->SetActive(shown);
}

}  // namespace

DESCRIBE(DailyManager) {
    FIELDS(rewards, view_Dialy);
    STATE(currentDate, currentDays, isGet);
    METHODS(UpdateDailyInfo, GetDailyReward, GetReward, HideDialyView);
}

void DailyManager::UpdateDailyInfo() {
    currentDays = std::max(Preferences::GetInt(kDayKey, 0), 0);
    currentDate = TodayText();
    // A date that cannot be read, or that lies ahead, counts as today, so that a damaged save never pays twice. An
    // empty one is none.
    const std::optional<Preferences::Entry> stored = Preferences::Find(kDateKey);
    const std::string* date = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (stored && !(date && (date->empty() || ReadableDate(*date, currentDate))))
        Preferences::SetString(kDateKey, currentDate);
    isGet = currentDate == Preferences::GetString(kDateKey, "");
    // The cycle restarts only on a new day: right after the seventh reward isGet holds, so all
    // seven buttons keep their check marks until then.
    if (!isGet && currentDays >= kDaysInCycle) {
        currentDays = 0;
        Preferences::SetInt(kDayKey, 0);
    }
    for (int i = 0; i < Count(rewards); ++i) {
        const bool today = !isGet && i == currentDays;
        if (const auto button = rewards[i]->Find<PushButton>()) button->SetUsable(today);
        Show(rewards[i], "Select", today);
        Show(rewards[i], "Checked", i < currentDays);
    }
    if (!isGet) view_Dialy->SetActive(true);
}

// Does nothing once isGet is set, so a second press on the same day pays nothing. Day 4 reads
// entry 3 and pays 100 gems.
void DailyManager::GetDailyReward(int day) {
    if (isGet || day < 1 || day > kDaysInCycle) return;
    const DayReward reward = kDayRewards[day - 1];
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + reward.money);
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + reward.gems);
    // Saves the date that UpdateDailyInfo last computed, so a press just after midnight still
    // counts for the day the calendar was drawn for.
    Preferences::SetString(kDateKey, currentDate);
    Preferences::SetInt(kDayKey, Preferences::GetInt(kDayKey, 0) + 1);
    if (const auto channel = Constant::Instance())
        channel->showTip(fmt::format(fmt::runtime(Spoken("已领取第 {} 天奖励", "Day {} reward taken")), day));
    UpdateDailyInfo();
    After(kHideAfterSeconds, &DailyManager::HideDialyView);
}

void DailyManager::GetReward(int type) {
    const auto channel = Constant::Instance();
    if (!channel || !channel->getReward()) return;
    // The callback captures only the type, not this manager; any type but 0 pays gems.
    channel->PlayVideoThen("免费奖励", [type] {
        if (type == 0)
            PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + kVideoMoney);
        else
            PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + kVideoGems);
    });
}

void DailyManager::HideDialyView() { view_Dialy->SetActive(false); }

}  // namespace Game::GlobalComponent

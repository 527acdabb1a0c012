#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent {

/// The menu's calendar of seven days: one day's reward per calendar day, collected by pressing that day's button.
class DailyManager final : public engine::Component {
public:
    static void Describe(engine::Type<DailyManager>& type);

    void UpdateDailyInfo();
    /// Pays the reward of a day of the cycle, counted from 1.
    void GetDailyReward(int day);
    /// A rewarded video for money (0) or gems (1).
    void GetReward(int type);
    void HideDialyView();

    /// The seven day buttons in order; each has the children "Select" and "Checked".
    std::vector<engine::Ref<engine::Object>> rewards;
    engine::Ref<engine::Object> view_Dialy;

    std::string currentDate;
    /// Days already collected in the current cycle.
    int currentDays = 0;
    bool isGet = false;

private:
    void OnStart() override { UpdateDailyInfo(); }
};

}  // namespace Game::GlobalComponent

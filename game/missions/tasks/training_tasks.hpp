#pragma once

#include "game/missions/quests/updater.hpp"
#include "game/missions/tasks/base_task.hpp"

namespace Game::GlobalComponent::Qwest {

/// Buy an item in the shop.
class BuyGameItemTask final : public BaseTask {
public:
    static void Describe(engine::Type<BuyGameItemTask>& type);

    void TaskStart() override;
    void BuyItemEvent(engine::Ref<Items::GameItem> item) override;
    std::optional<std::string> DataFault() const override;

    int ItemID = 0;
    /// The quest data carries these two; nothing reads them.
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;
};

enum class Panel { None, Pause, Map, Shop, Game, UpgradePanel, MeleeWeapon };

/// One step of the way through the menus: from the open `needPanel` to `requaedPanel`.
struct SubUITask {
    static void Describe(engine::Type<SubUITask>& type);

    Panel needPanel = Panel::None;
    Panel requaedPanel = Panel::None;
};

/// Equip an item, while the way to it through the menus is followed.
class TrainingBuyItemTask final : public BaseTask {
public:
    static void Describe(engine::Type<TrainingBuyItemTask>& type);

    void TaskStart() override { curUITaskNumber = 0; }
    void EquipItemEvent(int itemId) override;
    void CheckUITaskCondition(const std::string& openedPanel);

    int GameItemId = 0;
    std::vector<SubUITask> queueUiTasks;

private:
    int curUITaskNumber = 0;
    bool UITaskReady = false;
};

/// An axis or button that has to be held for a while.
struct TestAxis {
    static void Describe(engine::Type<TestAxis>& type);

    bool InUse() const;

    /// Counts this frame towards the hold of every axis in use, and tells whether each has been held long enough.
    static bool HoldAll(std::vector<TestAxis>& axes);
    static void ResetAll(std::vector<TestAxis>& axes);

    std::string AxisName;
    float HoldTime = 2;
    bool CanBeNegative = false;
    bool IsButton = false;
    float CurrentHoldTime = 0;
    bool TestComplete = false;
};

/// Try each of some controls.
class TrainingInputTask final : public BaseTask, public IUpdateWaiter {
public:
    static void Describe(engine::Type<TrainingInputTask>& type);

    void TaskStart() override;
    void UpdateWaiter() override;

    std::vector<TestAxis> TestableAxis;
    /// The names of the controls concerned, as the quest data spells them; nothing reads them.
    std::vector<std::string> UIelements;

private:
    void Release() override { Updater::RemoveWaiting(this); }
};

}  // namespace Game::GlobalComponent::Qwest

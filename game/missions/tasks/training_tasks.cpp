/*
 * Runs the teaching tasks: buying an item, equipping one while the way through the menus is
 * tracked, and holding controls. Buying and equipping are settled by events. The input task
 * instead joins the Updater's waiting list when it starts, adds up held time on each update, and
 * leaves the list in Release.
 */
#include "game/missions/tasks/training_tasks.hpp"

#include "game/camera_input/panels/controls.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/panels/panel_events.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(BuyGameItemTask) { FIELDS(ItemID, AddMoneyBeforeStartTask, InGems); }

// TaskStart uses the item without a null test and relies on this check having passed. A missing
// catalogue counts as a missing item.
std::optional<std::string> BuyGameItemTask::DataFault() const {
    const auto catalogue = Items::ItemsManager::Instance();
    if (!catalogue || !catalogue->GetItem(ItemID)) return fmt::format("the item {} is not in the catalogue", ItemID);
    return BaseTask::DataFault();
}

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const auto targetItem = Items::ItemsManager::Instance()->GetItem(ItemID);
    // An item limited to one that the player already has would bring no further purchase to wait
    // for. Items with another limit have to be bought afresh.
    if (targetItem->ShopVariables.MaxAmount == 1 && Shop::ShopManager::BoughtAlredy(targetItem)) return MoveOn();
    const auto chosen = MissionCenter::Instance()->currentMission;
    const auto guide = GuideManager::Instance();
    // The shop button is pointed out only for the mission that carries the guided mark.
    if (!guide || !chosen || chosen->MMMarkId != Qwest::kGuidedShopMark) return;
    guide->buyTime = 0;
    guide->SetGuideMask(guide->guideRects.shop_Btn, true, true);
}

void BuyGameItemTask::BuyItemEvent(Ref<Items::GameItem> item) {
    if (item && item->ID == ItemID) MoveOn();
}

DESCRIBE(SubUITask) { FIELDS(needPanel, requaedPanel); }

DESCRIBE(TrainingBuyItemTask) {
    FIELDS(GameItemId, queueUiTasks);
    STATE(curUITaskNumber, UITaskReady);
}

// Equipping the item settles the task, however far the menu steps have got.
void TrainingBuyItemTask::EquipItemEvent(int itemId) {
    if (itemId == GameItemId) MoveOn();
}

// Follows the player's place in the queue, keeping the index between 0 and the last step. With the
// steps Game to Pause and Pause to Shop, opening Pause raises the index from 0 to 1, and opening
// Shop sets UITaskReady while the index stays at 1. If another panel opens while Pause is closed,
// the index falls back to 0.
void TrainingBuyItemTask::CheckUITaskCondition(const std::string& openedPanel) {
    if (queueUiTasks.empty()) return;
    const SubUITask& curUITask = queueUiTasks.at(curUITaskNumber);
    if (openedPanel == EnumName(curUITask.requaedPanel)) {
        UITaskReady = curUITaskNumber + 1 == Count(queueUiTasks);
        if (UITaskReady) return;
        ++curUITaskNumber;
        Log::Info("in next {0}", openedPanel);
    } else if (UIPanelStateStore::Instance().GetPanelStatus(EnumName(curUITask.needPanel)) == PanelStatus::Close) {
        curUITaskNumber = std::max(0, curUITaskNumber - 1);
        Log::Info("from {0}", EnumName(queueUiTasks.at(curUITaskNumber).needPanel));
    }
}

DESCRIBE(TestAxis) { FIELDS(AxisName, HoldTime, CanBeNegative, IsButton, CurrentHoldTime, TestComplete); }

// A value of -0.5 counts as use only with CanBeNegative set.
bool TestAxis::InUse() const {
    if (IsButton) return Controls::GetButton(AxisName);
    const float value = Controls::GetAxis(AxisName);
    return (CanBeNegative ? std::abs(value) : value) > 0;
}

// Time adds up over separate holds, so with HoldTime at 2, holds of 1.5 and 1 seconds complete an
// axis, and it stays complete after release. The loop does not stop at an incomplete axis, so
// several can progress in the same frame.
bool TestAxis::HoldAll(std::vector<TestAxis>& axes) {
    bool complete = true;
    for (TestAxis& axis : axes) {
        if (!axis.TestComplete && axis.InUse()) {
            axis.CurrentHoldTime += Time::Delta();
            axis.TestComplete = axis.CurrentHoldTime >= axis.HoldTime;
        }
        complete &= axis.TestComplete;
    }
    return complete;
}

void TestAxis::ResetAll(std::vector<TestAxis>& axes) {
    for (TestAxis& axis : axes) {
        axis.CurrentHoldTime = 0;
        axis.TestComplete = false;
    }
}

DESCRIBE(TrainingInputTask) { FIELDS(TestableAxis, UIelements); }

void TrainingInputTask::TaskStart() {
    // Progress is stored in the axes themselves, so without this a repeated task would count the
    // holds of its earlier pass.
    TestAxis::ResetAll(TestableAxis);
    Updater::AddWaiting(this);
}

void TrainingInputTask::UpdateWaiter() {
    // HoldAll is true for an empty list, so without this test the task would move on at once.
    if (TestableAxis.empty()) return Log::Info("Miss axes");
    if (TestAxis::HoldAll(TestableAxis)) MoveOn();
}

}  // namespace Game::GlobalComponent::Qwest

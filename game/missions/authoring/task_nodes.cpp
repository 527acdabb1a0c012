/*
 * Converts task nodes laid out in a scene into task records of the matching kind. Each `ToPo`
 * makes its record, lets `ToPoBase` fill the shared fields and then adds its own. Links to other
 * tasks wait for `ProceedTaskLinks`, since they can be resolved only once the quest has a record
 * for each of its nodes. `TaskOf` does that lookup by position in two parallel lists, and
 * `PointOf` supplies the fallback for nodes that may name a separate point.
 */
#include "game/missions/authoring/task_nodes.hpp"

#include "engine/dev/inspector_marks.hpp"
#include "game/shop/items/game_item.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {
DESCRIBE(TaskNode) {
    FIELDS(TaskText, ShotTaskText, DialogData, EndDialogData, AdditionalTimer, PrevTask, NextTask, IsDebug);
}
DESCRIBE(ReachPointTaskNode) { FIELDS(PointPosition, AdditionalPointRadius); }
DESCRIBE(DriveToPointTaskNode) { FIELDS(PointPosition, VehicleName, PointRadius, VehicleType); }
DESCRIBE(LeaveACarAtPointTaskNode) { FIELDS(AtPointDialog, LeaveRange); }
DESCRIBE(BossTaskNode) { FIELDS(PointPosition, PointRadius); }
DESCRIBE(CollectItemTaskNode) {
    FIELDS(ItemCount, QwestPickupType, TagetFaction, MarksCount, MarksTypeNPC, MarksTypePickUp);
}
DESCRIBE(CounterTaskNode) { FIELDS(Counts, ReturnTask); }
DESCRIBE(ComboTaskNode) { FIELDS(WeaponDependent, RequiredWeapon, RequiredComboCount); }
DESCRIBE(MassacreTaskNode) { FIELDS(WeaponItemID, RequiredVictimsCount); }
DESCRIBE(StealAVehicleTaskNode) { FIELDS(VehicleName, VehicleType, MarksCount, MarksType); }
DESCRIBE(BuyGameItemTaskNode) { FIELDS(gameItem, AddMoneyBeforeStartTask, InGems); }
DESCRIBE(TrainingBuyItemTaskNode) {
    FIELDS(GameItemForBuy, queueUiTasks);
    METHODS(UIqueue);
}
DESCRIBE(TrainingInputTaskNode) { FIELDS(TestableAxis); }

namespace {

using DevGui::SelectiveStringAttribute;

// The mark kinds are picked from the list that the world's marks know.
const DevGui::FieldMarks kNpcMarks(typeid(CollectItemTaskNode), "MarksTypeNPC",
                                   {.selective = SelectiveStringAttribute{"MarkType"}});
// The field is named by a string, so renaming the member has to be repeated here by hand.
const DevGui::FieldMarks kPickUpMarks(typeid(CollectItemTaskNode), "MarksTypePickUp",
                                      {.selective = SelectiveStringAttribute{"MarkType"}});
const DevGui::FieldMarks kVehicleMarks(typeid(StealAVehicleTaskNode), "MarksType",
                                       {.selective = SelectiveStringAttribute{"MarkType"}});

}  // namespace

std::shared_ptr<BaseTask> TaskNode::ToPo() {
    auto task = std::make_shared<BaseTask>();
    ToPoBase(*task);
    return task;
}

// Leaves `NextTask` and `PrevTask` alone, because the tasks they lead to may not have been made
// yet.
void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    // With the text "Find the car" and no short text, the record gets "Find the car" for both.
    task.shotTaskText = ShotTaskText.empty() ? TaskText : ShotTaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

// Overwrites both links, so a link that the node leaves unset becomes null in the record whatever
// it held before.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    task.NextTask = TaskOf(NextTask, tasks, nodes);
    task.PrevTask = TaskOf(PrevTask, tasks, nodes);
}

// Relies on `tasks[i]` being the record of `nodes[i]`. A node found at index 2 yields `tasks[2]`,
// so both lists must have the same order and length.
std::shared_ptr<BaseTask> TaskNode::TaskOf(const Ref<TaskNode>& node, const Tasks& tasks, const Nodes& nodes) const {
    if (!node) return nullptr;
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end()) return tasks[found - nodes.begin()];
    // Nodes of one name are told apart by their places among their siblings.
    const Ref<Object> parent = Host().Parent();
    // The numbered placeholders put the parent first: node Drive at place 1 under Escape, naming
    // Boss at place 3, reads "Escape->Drive(1)-Boss(3)". A node without a parent leaves that part
    // empty.
    throw Error("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", Host().Name(), Host().SiblingIndex(),
                node->Host().Name(), node->Host().SiblingIndex(), parent ? parent->Name() : "");
}

// Reads the position at the time of the call, so a record keeps the place its point had when it
// was made.
Vec3 TaskNode::PointOf(const Ref<Object>& point) const { return point ? point->Position() : Host().Position(); }

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() {
    auto task = std::make_shared<ReachPointTask>();
    ToPoBase(*task);
    task->PointPosition = Point();
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

// Shared by the two drive tasks, whose records are different types but both pass as a
// `WantedVehicle`.
void DriveToPointTaskNode::FillVehicle(WantedVehicle& wanted) const {
    wanted.SpecificVehicleName = VehicleName;
    wanted.VehicleType = VehicleType;
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() {
    auto task = std::make_shared<DriveToPointTask>();
    ToPoBase(*task);
    task->PointPosition = Point();
    FillVehicle(*task);
    task->PointRadius = PointRadius;
    return task;
}

// Repeats the steps of the base class's `ToPo` instead of calling it, because that would make a
// `DriveToPointTask`, which has no place for the dialog and the range.
std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() {
    auto task = std::make_shared<LeaveACarAtPointTask>();
    ToPoBase(*task);
    task->PointPosition = Point();
    FillVehicle(*task);
    task->PointRadius = PointRadius;
    task->AtPointDialog = AtPointDialog;
    task->Range = LeaveRange;
    return task;
}

std::shared_ptr<BaseTask> BossTaskNode::ToPo() {
    auto task = std::make_shared<BossTask>();
    ToPoBase(*task);
    task->PointPosition = Point();
    task->PointRadius = PointRadius;
    return task;
}

// The item count goes in as the initial count to collect; the mark settings are passed on for the
// two kinds of mark separately.
std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() {
    auto task = std::make_shared<CollectItemsTask>();
    ToPoBase(*task);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

std::shared_ptr<BaseTask> CounterTaskNode::ToPo() {
    auto task = std::make_shared<CounterTask>();
    ToPoBase(*task);
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast holds only for a record made by this class's own `ToPo`, so the caller must pair
    // each node with its own task. An unset `ReturnTask` gives null, and a node outside the quest
    // throws as the other links do.
    static_cast<CounterTask&>(task).ReturnTask = TaskOf(ReturnTask, tasks, nodes);
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() {
    auto task = std::make_shared<ComboTask>();
    ToPoBase(*task);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() {
    auto task = std::make_shared<MassacreTask>();
    ToPoBase(*task);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    return task;
}

// Sets the vehicle fields itself, as this node does not derive from `DriveToPointTaskNode` and so
// has no `FillVehicle`.
std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() {
    auto task = std::make_shared<StealAVehicleTask>();
    ToPoBase(*task);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() {
    auto task = std::make_shared<BuyGameItemTask>();
    ToPoBase(*task);
    // Without an item the record keeps its default `ItemID`.
    if (gameItem) task->ItemID = gameItem->ID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

// Pairs each step's panel with that of the step after it. Panels A, B and C give A to B, then B to
// C, and a last entry with default values, so the queue is as long as the list.
std::vector<SubUITask> TrainingBuyItemTaskNode::UIqueue() const {
    std::vector<SubUITask> queue(queueUiTasks.size());
    // Written as `i + 1 < size` because `size - 1` would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < queue.size(); ++i) {
        queue[i].needPanel = queueUiTasks[i].needPanel;
        queue[i].requaedPanel = queueUiTasks[i + 1].needPanel;
    }
    return queue;
}

std::shared_ptr<BaseTask> TrainingBuyItemTaskNode::ToPo() {
    auto task = std::make_shared<TrainingBuyItemTask>();
    ToPoBase(*task);
    // As with the purchase task, no item leaves the record's default id in place.
    if (GameItemForBuy) task->GameItemId = GameItemForBuy->ID;
    task->queueUiTasks = UIqueue();
    return task;
}

std::shared_ptr<BaseTask> TrainingInputTaskNode::ToPo() {
    auto task = std::make_shared<TrainingInputTask>();
    ToPoBase(*task);
    task->TestableAxis = TestableAxis;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest

#pragma once

#include "game/missions/tasks/combat_tasks.hpp"
#include "game/missions/tasks/counter_task.hpp"
#include "game/missions/tasks/training_tasks.hpp"
#include "game/missions/tasks/vehicle_tasks.hpp"

namespace Game::Items {
class GameItem;
}

// A quest can be laid out in a scene as a tree of nodes, which `QwestMaker` turns into quest records. One task node
// per task, as a child of its quest's node; the records' fields come from the nodes' fields of the same meaning.

namespace Game::GlobalComponent::Qwest {

/// The base of the task nodes: the fields that every task has.
class TaskNode : public engine::Component {
public:
    using Tasks = std::vector<std::shared_ptr<BaseTask>>;
    using Nodes = std::vector<engine::Ref<TaskNode>>;

    static void Describe(engine::Type<TaskNode>& type);

    /// A new record of the node's kind of task.
    virtual std::shared_ptr<BaseTask> ToPo();
    /// Points its task at the tasks of the nodes that it names; `tasks` and `nodes` are the quest's, in one order.
    virtual void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes);
    /// Where the node's task happens, as the overlay marks it.
    virtual engine::Vec3 Point() const { return Host().Position(); }
    /// The radius of the mark at `Point`.
    virtual float MarkRadius() const { return 1; }

    std::string TaskText;
    /// Empty shows `TaskText` on the task panel.
    std::string ShotTaskText;
    std::string DialogData;
    std::string EndDialogData;
    float AdditionalTimer = 0;
    engine::Ref<TaskNode> PrevTask;
    engine::Ref<TaskNode> NextTask;
    bool IsDebug = false;

protected:
    /// Fills in the fields that all tasks share.
    void ToPoBase(BaseTask& task) const;
    /// The task of a node that this one names; none for none. Throws for a node of another quest.
    std::shared_ptr<BaseTask> TaskOf(const engine::Ref<TaskNode>& node, const Tasks& tasks, const Nodes& nodes) const;
    /// The point transform's position, or the node's own.
    engine::Vec3 PointOf(const engine::Ref<engine::Object>& point) const;
};

class ReachPointTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<ReachPointTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;
    engine::Vec3 Point() const override { return PointOf(PointPosition); }
    float MarkRadius() const override { return 1 + AdditionalPointRadius; }

    engine::Ref<engine::Object> PointPosition;
    float AdditionalPointRadius = 0;
};

class DriveToPointTaskNode : public TaskNode {
public:
    static void Describe(engine::Type<DriveToPointTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;
    engine::Vec3 Point() const override { return PointOf(PointPosition); }
    float MarkRadius() const override { return PointRadius; }

    engine::Ref<engine::Object> PointPosition;
    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    float PointRadius = 2;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;

protected:
    void FillVehicle(WantedVehicle& wanted) const;
};

class LeaveACarAtPointTaskNode final : public DriveToPointTaskNode {
public:
    static void Describe(engine::Type<LeaveACarAtPointTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    std::string AtPointDialog;
    float LeaveRange = 10;
};

class BossTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<BossTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;
    engine::Vec3 Point() const override { return PointOf(PointPosition); }
    float MarkRadius() const override { return PointRadius; }

    engine::Ref<engine::Object> PointPosition;
    float PointRadius = 2;
};

class CollectItemTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<CollectItemTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    int ItemCount = 0;
    GlobalComponent::Qwest::QwestPickupType QwestPickupType = GlobalComponent::Qwest::QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    int MarksCount = 3;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";
};

class CounterTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<CounterTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;
    void ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) override;

    int Counts = 0;
    engine::Ref<TaskNode> ReturnTask;
};

class ComboTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<ComboTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;
};

class MassacreTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<MassacreTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
};

class StealAVehicleTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<StealAVehicleTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType;
};

class BuyGameItemTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<BuyGameItemTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    engine::Ref<Items::GameItem> gameItem;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;
};

class TrainingBuyItemTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<TrainingBuyItemTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;
    /// The way through the menus as the task follows it: each step leads from its panel to the next step's.
    std::vector<SubUITask> UIqueue() const;

    engine::Ref<Items::GameItem> GameItemForBuy;
    /// Only the `needPanel` of each step counts.
    std::vector<SubUITask> queueUiTasks;
};

class TrainingInputTaskNode final : public TaskNode {
public:
    static void Describe(engine::Type<TrainingInputTaskNode>& type);

    std::shared_ptr<BaseTask> ToPo() override;

    std::vector<TestAxis> TestableAxis;
};

}  // namespace Game::GlobalComponent::Qwest

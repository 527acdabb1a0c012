/*
 * Builds small quest hubs from JSON, has their quest maker turn the node tree into quests, and
 * checks the result. Maker() supplies the hub, and Rebuild() then returns the quests with their
 * tasks and links. Written() takes a single task through the hub's own writer and parses it back,
 * so the task checks compare stored data and not C++ fields. The final test closes the loop by
 * exporting to a file and looking at what the hub then offers.
 */
#include <fstream>
#include <sstream>

#include "game/missions/authoring/qwest_nodes.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent::Qwest;

namespace {

/// A quest hub with a quest maker, whose quest container holds `quests`.
class QuestNodesTest : public RunTest {
protected:
    // `quests` is the inside of a JSON object, a list of `"Name": {...}` members without outer
    // braces, since it is pasted between the braces of Container's children. An empty string is
    // not needed by any caller here, but each caller must leave out a trailing comma.
    Ref<QwestMaker> Maker(const std::string& quests) {
        // In a fmt string `{{` and `}}` stand for single braces, so the lone `{}` is the place for
        // `quests`. Marks sits beside Maker under the hub, which fixes the relative paths that
        // quest nodes use to reach a mark.
        const Ref<Object> hub = Build(fmt::format(R"({{"GameEventManager": {{}}, "children": {{
            "Marks": {{"children": {{"First": {{}}, "Second": {{}}}}}},
            "Maker": {{
            "QwestMaker": {{}}, "children": {{"Container": {{"children": {{{}}}}}}}}}}}}})",
                                                  quests));
        return hub->FindChild("Maker")->Find<QwestMaker>();
    }

    /// The quest data that the hub would read, of one task.
    static Json Written(const std::shared_ptr<BaseTask>& task) {
        // QwestData writes whole quests, so the task is wrapped in a quest of its own and then
        // picked out again as entry 0 of quest 0.
        const auto quest = std::make_shared<Qwest>();
        quest->TasksList = {task};
        return Json::Parse(GameEventManager::QwestData({quest})).AsArray().at(0).At("TasksList").AsArray().at(0);
    }
};

// The list is depth first: A, then B and C below it, then D. An inactive node drops out with
// everything under it, so neither Off nor its active child Under appears, and Plain is passed over
// because it has no QwestNode.
TEST_F(QuestNodesTest, EachActiveQuestNodeIsAQuestAfterTheNodeThatHoldsIt) {
    const auto quests = Maker(R"(
        "A": {"QwestNode": {}, "children": {
            "B": {"QwestNode": {}, "children": {"C": {"QwestNode": {}}}},
            "Off": {"active": false, "QwestNode": {}, "children": {"Under": {"QwestNode": {}}}}}},
        "Plain": {},
        "Hidden": {"active": false, "QwestNode": {}},
        "D": {"QwestNode": {}})")
                            ->Rebuild();
    std::vector<std::string> names;
    for (const auto& quest : quests) names.push_back(quest->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));

    // Both directions of the tree are weak links, so `expired()` means that there is no parent.
    // They can be locked only while `quests` keeps the quests alive.
    EXPECT_TRUE(quests[0]->ParentQwest.expired());
    ASSERT_EQ(quests[0]->QwestTree.size(), 1u);
    EXPECT_EQ(quests[0]->QwestTree[0].lock(), quests[1]);
    EXPECT_EQ(quests[1]->ParentQwest.lock(), quests[0]);
    EXPECT_EQ(quests[2]->ParentQwest.lock(), quests[1]);
    EXPECT_TRUE(quests[3]->ParentQwest.expired() && quests[3]->QwestTree.empty());
}

TEST_F(QuestNodesTest, AQuestTakesItsNodesFieldsAndItsMarksPlace) {
    // The mark's path is read from the node itself: `..` is Container, `../..` is Maker and
    // `../../..` is the hub, from which Marks/Second is found. Second is the second mark, and the
    // id counts from 0, so it becomes 1.
    const auto quests = Maker(R"(
        "Marked": {"position": [1, 0, 2], "QwestNode": {"QwestTitle": "T", "Rewards": {"MoneyReward": 40},
            "ShowQwestCompletePanel": true, "TimerValue": 30, "RepeatableQuest": true, "MMMark": "../../../Marks/Second",
            "StartDialog": "s", "EndDialog": "e", "StartPosition": "Start", "AdditionalPointRadius": 3},
            "children": {"Start": {"position": [0, 0, 5]}}},
        "Unmarked": {"position": [7, 0, 0], "QwestNode": {}})")
                            ->Rebuild();
    ASSERT_EQ(quests.size(), 2u);
    const Qwest& marked = *quests[0];
    EXPECT_EQ(marked.QwestTitle, "T");
    EXPECT_EQ(marked.Rewards.MoneyReward, 40);
    EXPECT_TRUE(marked.ShowQwestCompletePanel && marked.RepeatableQuest);
    EXPECT_EQ(marked.TimerValue, 30);
    EXPECT_EQ(marked.StartDialog, "s");
    EXPECT_EQ(marked.EndDialog, "e");
    EXPECT_EQ(marked.MMMarkId, 1);
    // The start is a place in the world: the child's (0, 0, 5) is added to the node's (1, 0, 2),
    // which gives (1, 0, 7).
    EXPECT_TRUE(Near(marked.StartPosition, {1, 0, 7}));
    EXPECT_EQ(marked.AdditionalStartPointRadius, 3);
    // A node without a mark gets -1, because 0 is already the id of the first mark.
    EXPECT_EQ(quests[1]->MMMarkId, -1);
    EXPECT_TRUE(Near(quests[1]->StartPosition, {7, 0, 0})) << "without a start, the node's own place";
}

TEST_F(QuestNodesTest, TasksFollowInOrderUntilTheNodesOwnLinksReplaceThat) {
    // The nested quest stands between First and Second on purpose of the indices: it is skipped,
    // so the tasks are First 0, Second 1, Third 2 and Fourth 3. Links point forwards and backwards
    // in that list, so they can be resolved only once every task of the quest exists.
    const auto quests = Maker(R"("Q": {"QwestNode": {}, "children": {
        "First": {"ReachPointTaskNode": {"NextTask": "../Third"}},
        "Quest": {"QwestNode": {}},
        "Second": {"TaskNode": {"PrevTask": "../First"}},
        "Third": {"CounterTaskNode": {"NextTask": "../Second", "ReturnTask": "../First"}},
        "Fourth": {"TaskNode": {}}}})")
                            ->Rebuild();
    ASSERT_EQ(quests.size(), 2u);
    const auto& tasks = quests[0]->TasksList;
    ASSERT_EQ(tasks.size(), 4u) << "the follow-up quest is no task";
    // First leads to Third, although Second comes next in the list. The list order and the links
    // are independent of each other.
    EXPECT_EQ(tasks[0]->NextTask.lock(), tasks[2]);
    EXPECT_TRUE(tasks[0]->PrevTask.expired());
    EXPECT_TRUE(tasks[1]->NextTask.expired()) << "an unset link is none, not the next in order";
    EXPECT_EQ(tasks[1]->PrevTask.lock(), tasks[0]);
    EXPECT_EQ(tasks[2]->NextTask.lock(), tasks[1]);
    EXPECT_EQ(std::static_pointer_cast<CounterTask>(tasks[2])->ReturnTask.lock(), tasks[0]);
    EXPECT_TRUE(tasks[3]->PrevTask.expired() && tasks[3]->NextTask.expired());
}

TEST_F(QuestNodesTest, ALinkOutOfTheQuestFailsNamingBothNodes) {
    // From Out, `../..` is Container, so the link does reach a real task node, but one that
    // belongs to quest R. A link may only lead to a task of the same quest.
    const Ref<QwestMaker> maker = Maker(R"(
        "Q": {"QwestNode": {}, "children": {"Here": {"TaskNode": {}}, "Out": {"TaskNode": {"NextTask": "../../R/There"}}}},
        "R": {"QwestNode": {}, "children": {"There": {"TaskNode": {}}}})");
    try {
        maker->Rebuild();
        // Without this line a Rebuild that throws nothing would let the test pass without a single
        // check.
        FAIL() << "no exception";
    } catch (const Error& error) {
        // The numbers are the places of the tasks in their own quests: Out is the second task of
        // Q, hence 1, and There is the first of R, hence 0. The text ends with a space, which the
        // comparison includes.
        EXPECT_STREQ(error.what(), "TaskNode-Task corresponding failed Q->Out(1)-There(0) ");
    }
}

TEST_F(QuestNodesTest, NeedsTheHubAboveAndTheContainerBelow) {
    // A missing hub or container gives an empty list and one reported error instead of an
    // exception. The exact list in the second half also relies on the first TakeErrors having
    // handed over its message.
    EXPECT_TRUE(Build(R"({"QwestMaker": {}, "children": {"Container": {}}})")->Find<QwestMaker>()->Rebuild().empty());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"GameEventManager not found"});

    const Ref<Object> hub = Build(R"({"GameEventManager": {}, "children": {"Maker": {"QwestMaker": {}}}})");
    EXPECT_TRUE(hub->FindChild("Maker")->Find<QwestMaker>()->Rebuild().empty());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"QwestContainer not found"});
}

TEST_F(QuestNodesTest, EachTaskNodeFillsItsKindOfTask) {
    // One row gives the component's name, the fields set on it, and the keys expected in the
    // written task. `written` is a subset: keys that it does not name are not compared.
    struct Case {
        const char* node;
        const char* fields;
        const char* written;
    };
    // Several rows expect keys that their fields do not set, such as PointRadius 2.0 or
    // RequiredVictimsCount 50. These pin the defaults, so changing a default in a node or a task
    // shows up here.
    const Case cases[] = {
        {"TaskNode", R"({"TaskText": "go", "DialogData": "d", "EndDialogData": "e", "AdditionalTimer": 5})",
         R"({"TaskText": "go", "shotTaskText": "go", "DialogData": "d",
             "EndDialogData": "e", "AdditionalTimer": 5.0})"},
        {"ReachPointTaskNode", R"({"ShotTaskText": "short", "TaskText": "long", "PointPosition": "Point",
                                   "AdditionalPointRadius": 2})",
         R"({"shotTaskText": "short", "PointPosition": {"x": 5.0, "y": 2.0, "z": 3.0}, "AdditionalPointRadius": 2.0})"},
        {"DriveToPointTaskNode", R"({"VehicleName": "Taxi"})",
         R"({"PointPosition": {"x": 1.0, "y": 2.0, "z": 3.0}, "SpecificVehicleName": "Taxi", "PointRadius": 2.0,
             "VehicleType": "Any"})"},
        {"LeaveACarAtPointTaskNode", R"({"AtPointDialog": "here", "VehicleType": "Car"})",
         R"({"AtPointDialog": "here", "Range": 10.0, "PointRadius": 2.0, "VehicleType": "Car"})"},
        {"BossTaskNode", R"({"PointRadius": 6})",
         R"({"PointRadius": 6.0, "PointPosition": {"x": 1.0, "y": 2.0, "z": 3.0}})"},
        {"CollectItemTaskNode", R"({"ItemCount": 4, "QwestPickupType": "Drug", "TagetFaction": "Gang"})",
         R"({"InitialCountToCollect": 4, "PickupType": "Drug", "TargetFaction": "Gang", "MarksCount": 3,
             "MarksTypeNPC": "Kill", "MarksTypePickUp": "Pickup"})"},
        {"CounterTaskNode", R"({"Counts": 3})", R"({"TaskChecksCount": 3, "ReturnTask": null})"},
        {"ComboTaskNode", "{}", R"({"WeaponDependent": true, "RequiredWeapon": "Any", "RequiredComboCount": 10})"},
        {"MassacreTaskNode", R"({"WeaponItemID": 9})", R"({"WeaponItemID": 9, "RequiredVictimsCount": 50})"},
        {"StealAVehicleTaskNode", R"({"VehicleName": "Taxi", "MarksCount": 2, "MarksType": "Enter"})",
         R"({"SpecificVehicleName": "Taxi", "VehicleType": "Any", "countVisualMarks": 2, "markVisualType": "Enter"})"},
        {"BuyGameItemTaskNode", R"({"gameItem": "Item", "AddMoneyBeforeStartTask": 50, "InGems": true})",
         R"({"ItemID": 17, "AddMoneyBeforeStartTask": 50, "InGems": true})"},
        {"TrainingBuyItemTaskNode", R"({"GameItemForBuy": "Item"})", R"({"GameItemId": 17, "queueUiTasks": []})"},
        {"TrainingInputTaskNode", R"({"TestableAxis": [{"AxisName": "Jump", "IsButton": true}]})",
         R"({"$type": "Game.GlobalComponent.Qwest.TrainingInputTask"})"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.node);
        // Every row gets the same surroundings. The node stands at (1, 2, 3) and Point lies 4
        // along x from it, so a task that names Point is written with (5, 2, 3), while one without
        // a point gets the node's own place. Item carries the ID 17 that the shop tasks write in
        // place of the link.
        const Ref<Object> node = Build(fmt::format(R"({{"position": [1, 2, 3], "{}": {}, "children": {{
            "Point": {{"position": [4, 0, 0]}}, "Item": {{"GameItem": {{"ID": 17}}}}}}}})",
                                                   row.node, row.fields));
        // The search asks for the base TaskNode, so it finds whichever kind the row has built, and
        // ToPo gives that kind's task.
        const Json written = Written(node->Find<TaskNode>()->ToPo());
        const Json wanted = Json::Parse(row.written);
        for (const auto& [key, expected] : wanted.AsObject()) {
            const Json* actual = written.Find(key);
            // Values are compared as text, so the kind of number matters: 5.0 is expected for a
            // fractional field and 4 for a whole one. A key that is absent reads as "none".
            EXPECT_EQ(actual ? actual->Dump() : "none", expected.Dump()) << key;
        }
        node->Destroy();
    }
}

TEST_F(QuestNodesTest, TheQueueOfMenusLeadsEachStepToTheNextPanel) {
    // Each step's requaedPanel is taken from the needPanel of the step after it, whatever the node
    // says. So Pause leads to Shop although its entry names Map, and the Game entry serves only as
    // the goal of the Shop step.
    const Ref<TrainingBuyItemTaskNode> node = Build(R"({"TrainingBuyItemTaskNode": {"queueUiTasks": [
        {"needPanel": "Pause", "requaedPanel": "Map"}, {"needPanel": "Shop"}, {"needPanel": "Game"}]}})")
                                                  ->Find<TrainingBuyItemTaskNode>();
    const std::vector<SubUITask> queue = node->UIqueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].needPanel, Panel::Pause);
    EXPECT_EQ(queue[0].requaedPanel, Panel::Shop);
    EXPECT_EQ(queue[1].needPanel, Panel::Shop);
    EXPECT_EQ(queue[1].requaedPanel, Panel::Game);
    EXPECT_EQ(queue[2].needPanel, Panel::None) << "the last step stays empty";
    EXPECT_EQ(queue[2].requaedPanel, Panel::None);
}

TEST_F(QuestNodesTest, TheExportIsQuestDataThatTheHubOffers) {
    const Ref<QwestMaker> maker = Maker(R"("Errand": {"QwestNode": {"QwestTitle": "Errand"}, "children": {
        "Go": {"ReachPointTaskNode": {"TaskText": "go", "NextTask": "../Back"}},
        "Back": {"ReachPointTaskNode": {"TaskText": "back", "PrevTask": "../Go"}},
        "After": {"QwestNode": {}, "children": {"There": {"ReachPointTaskNode": {}}}}}})");
    // The maker finds the hub on its parent, so the test takes the same way to watch the quests
    // arrive there.
    const Ref<GameEventManager> hub = maker->Host().Parent()->Find<GameEventManager>();
    maker->Export();

    std::ifstream file(maker->ExportedPath);
    std::stringstream text;
    text << file.rdbuf();
    // Rebuild makes new quests on every call, so equal text shows that the output depends on the
    // nodes alone and does not change between calls.
    EXPECT_EQ(text.str(), GameEventManager::QwestData(maker->Rebuild()));
    ASSERT_EQ(hub->MissionCenterQwests.size(), 1u) << "the follow-up waits";
    const Ref<Qwest> offered = hub->MissionCenterQwests[0];
    EXPECT_EQ(offered->Name, "Errand");
    ASSERT_EQ(offered->TasksList.size(), 2u);
    // The links are checked on the quest that the hub holds, so they have survived being written
    // and read back.
    EXPECT_EQ(offered->TasksList[0]->NextTask.lock(), offered->TasksList[1]);
    EXPECT_EQ(offered->TasksList[1]->PrevTask.lock(), offered->TasksList[0]);
    ASSERT_EQ(offered->QwestTree.size(), 1u);
    EXPECT_EQ(offered->QwestTree[0].lock()->Name, "After");

    maker->Export();
    EXPECT_EQ(hub->MissionCenterQwests.size(), 1u) << "quests that the hub knows are left out";
}

}  // namespace

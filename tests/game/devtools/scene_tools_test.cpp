/*
 * Covers the scene editing helpers: undoing placed road nodes, finding the road tool, copying
 * transforms between two trees, and filling holders with copies of a template. Each test builds a
 * small tree from a description, calls the tool directly and inspects the objects. The tools keep
 * state between calls, such as the list of placed nodes, the depth counter or the list of last
 * created copies, so the order of calls within a test matters.
 */
#include "game/devtools/scene_tools.hpp"
#include "game/city/roads/node.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Devtools;
using Game::Traffic::Node;

namespace {

using SceneToolsTest = RunTest;

TEST_F(SceneToolsTest, TakingBackANodeMakesTheOneBeforeItTheLastOfItsNet) {
    // The array holds the nodes in the order they were placed, with the two nets mixed: A, B, C,
    // D. CarsNode and PedestrainNode point at the newest node of each net, C and D.
    const Ref<Object> root = Build(R"({"TrafficPointClick": {"tmpArray": ["VehicleNodes/A", "PedestrianNodes/B",
        "VehicleNodes/C", "PedestrianNodes/D"], "CarsNode": "VehicleNodes/C", "PedestrainNode": "PedestrianNodes/D"},
        "children": {"VehicleNodes": {"children": {"A": {"Node": {}}, "C": {"Node": {"NodeLinks": [{"Link": "../A"}]}}}},
                     "PedestrianNodes": {"children": {"B": {}, "D": {}}}}})");
    const Ref<TrafficPointClick> tool = root->Find<TrafficPointClick>();
    const Ref<Object> a = root->FindChild("VehicleNodes/A");
    const Ref<Object> b = root->FindChild("PedestrianNodes/B");
    const Ref<Object> c = root->FindChild("VehicleNodes/C");

    tool->CtrlZ();
    EXPECT_FALSE(root->FindChild("PedestrianNodes/D")) << "destroyed at once";
    EXPECT_EQ(tool->tmpArray.size(), 3u);
    EXPECT_EQ(tool->CarsNode, c);
    EXPECT_EQ(tool->PedestrainNode, nullptr) << "the taken node is gone";

    // The newest vehicle node is C, whose one link leads to A.
    tool->ClearLastLinks();
    EXPECT_TRUE(c->Find<Node>()->NodeLinks.empty());

    // An undo updates the pointer of the net that the new end of the array belongs to. Taking C
    // leaves B at the end, so the pedestrian pointer is filled again; taking B leaves A and sets
    // the vehicle one.
    tool->CtrlZ();
    EXPECT_EQ(tool->PedestrainNode, b);
    tool->CtrlZ();
    EXPECT_EQ(tool->CarsNode, a);
    tool->CtrlZ();
    // This is the fifth undo for four nodes, so it runs on an empty array.
    tool->CtrlZ();
    EXPECT_TRUE(tool->tmpArray.empty());
    EXPECT_EQ(root->FindChild("VehicleNodes")->ChildCount(), 0);
}

TEST_F(SceneToolsTest, TheRoadToolIsLookedForInTheScene) {
    // A failed search returns an empty reference and also logs an error, which has to be taken
    // from the log here.
    EXPECT_FALSE(TrafficPointClick::Instance());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"TrafficManagerBCKP/TrafficPointClick отсутствует на сцене"});
    const Ref<TrafficPointClick> tool = Build(R"({"TrafficPointClick": {}})")->Find<TrafficPointClick>();
    EXPECT_EQ(TrafficPointClick::Instance(), tool);
}

class TransformTweakerTest : public RunTest {
protected:
    // The root is built first because the tweaker is added to it and finds both trees through it.
    // From and To share child names, and Other exists only in To.
    TransformTweakerTest()
        : root(Build(R"({"children": {
              "From": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "children": {
                  "A": {"position": [0, 1, 0], "children": {"Deep": {"position": [0, 5, 0]}}},
                  "B": {"position": [0, 2, 0], "children": {"Deep": {"position": [0, 6, 0]}}}}},
              "To": {"position": [9, 0, 0], "children": {
                  "A": {"children": {"Deep": {}}}, "B": {"children": {"Deep": {}}}, "Other": {}}}}})")),
          tweaker(root->Add<TransformTweaker>([&](TransformTweaker& tool) {
              tool.TargetTransform = root->FindChild("From");
              tool.ChangeableTransform = root->FindChild("To");
          })),
          to(root->FindChild("To")) {}

    Ref<Object> root;
    Ref<TransformTweaker> tweaker;
    Ref<Object> to;
};

TEST_F(TransformTweakerTest, CopiesWhatIsChosen) {
    tweaker->copyPosition = true;
    tweaker->Tweak();
    EXPECT_TRUE(Near(to->Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(to->Euler(), {0, 0, 0})) << "the rotation is left";

    tweaker->copyPosition = false;
    tweaker->copyRotation = true;
    tweaker->copyScale = true;
    tweaker->Tweak();
    EXPECT_TRUE(Near(to->Euler(), {0, 90, 0}));
    EXPECT_TRUE(Near(to->LocalScale(), {2, 2, 2}));
    // A sits at height 1 in From, so a zero here shows that the children were not touched.
    EXPECT_TRUE(Near(to->FindChild("A")->LocalPosition(), {0, 0, 0})) << "not recursive";
}

TEST_F(TransformTweakerTest, WarnsAndChangesNothingWithoutBothTransformsOrAChoice) {
    // No copy flag is set yet, so this call fails on the missing choice although both transforms
    // are there.
    tweaker->Tweak();
    EXPECT_TRUE(Logged("At least one option should be selected in 'what to copy'"));
    tweaker->copyPosition = true;
    tweaker->ChangeableTransform = nullptr;
    tweaker->Tweak();
    EXPECT_TRUE(Logged("Not set target transform or changable transform"));
    // The fixture's own reference still reaches the object after the tool's field was cleared.
    EXPECT_TRUE(Near(to->Position(), {9, 0, 0}));
}

TEST_F(TransformTweakerTest, GoesDownByNamesWhileItsCountOfStepsAllows) {
    tweaker->copyPosition = true;
    tweaker->copyLocalValue = true;
    tweaker->recursive = true;
    // With a limit of 1 the copy reaches To, A, A/Deep and B, but not B/Deep.
    tweaker->howDeep = 1;
    tweaker->Tweak();
    EXPECT_TRUE(Near(to->LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(to->FindChild("A")->LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(to->FindChild("B")->LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(to->FindChild("A/Deep")->LocalPosition(), {0, 5, 0}));
    // The count is never lowered, so the steps spent below the first child leave none for below the second.
    EXPECT_TRUE(Near(to->FindChild("B/Deep")->LocalPosition(), {0, 0, 0}));
    EXPECT_EQ(tweaker->counterDepth, 2);
}

TEST_F(SceneToolsTest, FillsEachHolderWithItsTemplateAndTakesTheCopiesAway) {
    // Two names its own template through a respawner, which wins over the shared Prefab; One and
    // Three have only the shared one.
    const Ref<Object> root = Build(R"({"PrefabsSetuper": {"Prefab": "Models/Crate", "Holders": ["One", "Two", "Three"]},
        "children": {
            "Models": {"active": false, "children": {"Crate": {}, "Barrel": {}}},
            "One": {"position": [1, 0, 0], "rotation": [0, 45, 0]},
            "Two": {"position": [2, 0, 0], "ObjectRespawner": {"ObjectPrefab": "../Models/Barrel", "enabled": false}},
            "Three": {"position": [3, 0, 0]}}})");
    const Ref<PrefabsSetuper> setuper = root->Find<PrefabsSetuper>();
    setuper->SetMeUp();
    ASSERT_EQ(setuper->lastCreated.size(), 3u);
    const Ref<Object> first = setuper->lastCreated[0];
    EXPECT_EQ(first->Name(), "Crate(Clone)");
    EXPECT_EQ(first->Parent(), root->FindChild("One"));
    EXPECT_TRUE(Near(first->Position(), {1, 0, 0}));
    // The copy stands exactly on its holder, taking over its turn as well as its place.
    EXPECT_TRUE(Near(first->Euler(), {0, 45, 0}));
    EXPECT_EQ(setuper->lastCreated[1]->Name(), "Barrel(Clone)") << "the respawner's template";

    setuper->Prefab = nullptr;
    // One copy is destroyed by hand first, so the clean-up must cope with a reference that is
    // already empty.
    setuper->lastCreated[0]->DestroyNow();
    setuper->DeleteLastCreated();
    EXPECT_TRUE(setuper->lastCreated.empty());
    for (const char* holder : {"One", "Two", "Three"}) EXPECT_EQ(root->FindChild(holder)->ChildCount(), 0) << holder;

    setuper->SetMeUp();
    // With Prefab cleared, only Two still has a template, the Barrel of its respawner.
    ASSERT_EQ(setuper->lastCreated.size(), 1u) << "holders without a template are skipped";
    EXPECT_EQ(setuper->lastCreated[0]->Parent(), root->FindChild("Two"));
}

}  // namespace

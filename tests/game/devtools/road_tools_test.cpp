/*
 * Tests the editing tool that links two picked road nodes. The fixture starts with A picked as
 * source and B as target, and a link prepared with a line width of 2. CreateLink uses up that
 * choice, while DeleteLink works on the source's own list.
 */
#include "game/devtools/road_tools.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::Devtools::TrafficNodeClick;
using Game::Traffic::Node;

namespace {

class RoadToolsTest : public RunTest {
protected:
    RoadToolsTest()
        : tool(Build(R"({"TrafficNodeClick": {"sourceNode": "A", "linkedNode": "B", "sourceNodeIsSet": true,
                                               "linkedNodeIsSet": true, "newLink": {"SpacerLineWidth": 2}},
                         "children": {"A": {"Node": {}}, "B": {"Node": {}}}})")
                   ->Find<TrafficNodeClick>()),
          first(tool->Host().FindChild("A")->Find<Node>()),
          second(tool->Host().FindChild("B")->Find<Node>()) {}

    // Must stay declared before the two nodes: members are initialised in this order, and both are
    // looked up under the tool's host.
    Ref<TrafficNodeClick> tool;
    Ref<Node> first;
    Ref<Node> second;
};

TEST_F(RoadToolsTest, LinksTheSourceToThePickedNodeAndForgetsBoth) {
    tool->CreateLink();
    ASSERT_EQ(first->NodeLinks.size(), 1u);
    EXPECT_EQ(first->NodeLinks[0].Link, second);
    EXPECT_EQ(first->NodeLinks[0].SpacerLineWidth, 2);
    EXPECT_FALSE(tool->sourceNodeIsSet || tool->linkedNodeIsSet || tool->sourceNode || tool->linkedNode);
    EXPECT_EQ(tool->newLink.SpacerLineWidth, 0);

    tool->CreateLink();
    EXPECT_EQ(first->NodeLinks.size(), 1u) << "nothing is picked any more";
}

TEST_F(RoadToolsTest, DeletesTheSourcesLastLinkOnly) {
    // The links go to B and then A, so the one left shows which end was removed.
    first->NodeLinks = {{.Link = second}, {.Link = first}};
    tool->DeleteLink();
    ASSERT_EQ(first->NodeLinks.size(), 1u);
    EXPECT_EQ(first->NodeLinks[0].Link, second);
    tool->DeleteLink();
    // The list is already empty here, and the call must leave it so.
    tool->DeleteLink();
    EXPECT_TRUE(first->NodeLinks.empty());
}

}  // namespace

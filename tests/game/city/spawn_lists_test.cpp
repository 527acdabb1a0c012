/*
 * Checks how weighted prefab lists are normalized, drawn from and mixed, and how a star count
 * picks a spawn list. Three empty objects stand in for prefabs, and results are mostly compared
 * through the log text, which shows both share and order.
 */
#include "game/city/spawning/spawn_lists.hpp"

#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Traffic;

namespace {

class SpawnListsTest : public RunTest {
protected:
    Ref<Object> a = Object::Create("A"), b = Object::Create("B"), c = Object::Create("C");
};

TEST_F(SpawnListsTest, WeightsBecomeRoundedPercentagesAndDecideTheDraw) {
    EXPECT_EQ((PrefabDistribution{{{a, 1}, {b, 1}, {c, 1}}}).Normalize().GetStatusForLog(),
              "33.33% - A\n33.33% - B\n33.33% - C\n");
    const PrefabDistribution uneven{{{a, 1}, {c, 0}, {b, 3}}};
    std::map<Ref<Object>, int> drawn;
    for (int i = 0; i < 2000; ++i) ++drawn[uneven.GetRandomPrefab()];
    // Weights 1 and 3 give A a quarter, so 500 of 2000 draws; the margin of 70 leaves room for
    // chance.
    EXPECT_NEAR(drawn[a], 500, 70);
    EXPECT_EQ(drawn[c], 0);
    EXPECT_THROW(PrefabDistribution().GetRandomPrefab(), Error);
}

TEST_F(SpawnListsTest, MixesAreAveragedOrBlendedByInverseDistance) {
    const PrefabDistribution onlyA{{{a, 100}}}, onlyB{{{b, 100}}}, traceOfC{{{b, 998}, {c, 2}}};
    EXPECT_EQ(PrefabDistribution::AverageDistribution({onlyA, onlyB, onlyA, onlyA}).GetStatusForLog(),
              "75% - A\n25% - B\n");
    // Inverse distances 1/2 and 1/4 are in the ratio 2 to 1, hence two thirds and one third.
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution({{onlyA, 2}, {onlyB, 4}}).GetStatusForLog(),
              "66.67% - A\n33.33% - B\n");
    // C keeps its entry in the mix even though its share comes out as 0.
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution({{onlyA, 2}, {traceOfC, 4}}).Chances.at(2).Percent, 0);
}

TEST_F(SpawnListsTest, StarsOutsideTheListsTakeTheNearest) {
    const auto first = Assets::Load<SpawnVehicleList>("traffic/patrols"),
               last = Assets::Load<SpawnVehicleList>("traffic/heavy_patrols");
    const CopsSpawnLists lists{{first, last}};
    EXPECT_EQ(lists.GetListByStar(0), first);
    // With two lists, stars 0 and 1 both give the first, and 5 gives the last instead of running
    // past the end.
    EXPECT_EQ(lists.GetListByStar(1), first);
    EXPECT_EQ(lists.GetListByStar(5), last);
}

}  // namespace

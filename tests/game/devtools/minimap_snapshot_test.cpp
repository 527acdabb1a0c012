/*
 * Checks the minimap snapshot tool in three steps: whether the layered input is complete, how the
 * picture is named, and what a snapshot call does to the scene. The last test first calls it
 * without a world space to get the error, then builds one and calls again.
 */
#include <regex>

#include "game/devtools/minimap_snapshot.hpp"
#include "game/ui/map/mini_map.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::Devtools::SnapShotForMiniMap;

namespace {

using MinimapSnapshotTest = RunTest;

TEST_F(MinimapSnapshotTest, LayeredDataIsWholeWithTheCityAndEveryLayersMaterial) {
    const Ref<Object> city = Build("{}");
    Material owned;
    const Ref<Material> material = &owned;
    using Data = SnapShotForMiniMap::AdvancedSnapshotData;
    using Layer = SnapShotForMiniMap::SnapShotLayer;
    EXPECT_TRUE(
        (Data{.Layers = std::vector<Layer>{{.Material = material}}, .CityRootGameObject = city}).CheckIntegrity());
    // An empty list of layers is accepted, while a list that was never set, as further down, is
    // not.
    EXPECT_TRUE((Data{.Layers = std::vector<Layer>{}, .CityRootGameObject = city}).CheckIntegrity());
    // One layer without a material fails the whole set, even when the next layer has one.
    EXPECT_FALSE(
        (Data{.Layers = std::vector<Layer>{{}, {.Material = material}}, .CityRootGameObject = city}).CheckIntegrity());
    EXPECT_FALSE((Data{.CityRootGameObject = city}).CheckIntegrity()) << "no layers";
    EXPECT_FALSE((Data{.Layers = std::vector<Layer>{}}).CheckIntegrity()) << "no city";
}

TEST_F(MinimapSnapshotTest, NamesThePictureAfterSceneSizeAndTime) {
    const std::string name = SnapShotForMiniMap::SnapshotName(512, 256);
    // The size is written width first, and the time uses dashes in place of colons.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(MapSnapshot_.*_512x256_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)"))) << name;
    EXPECT_TRUE(SnapShotForMiniMap::GetFullFolderPath().ends_with("/Prefabs/Managers/MiniMap/Resources/"));
}

TEST_F(MinimapSnapshotTest, NeedsTheMapsWorldSpaceAndTakesNoPictureOutsideADeveloperRun) {
    SnapShotForMiniMap::CreateNewMinimapSnapshot(64, 64);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Not find world space!"});

    Build(R"({"position": [0, -25, 0], "WorldSpaceForMiniMap": {"Size": [300, 300]}})");
    // Counted after the world space is built, so that a leftover camera would be the only
    // difference.
    const int objects = Scenes::ObjectCount();
    SnapShotForMiniMap::CreateNewMinimapSnapshot(64, 64);
    EXPECT_EQ(Scenes::ObjectCount(), objects) << "the camera is taken away";
}

}  // namespace

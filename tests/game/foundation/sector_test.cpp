/*
 * Checks the sector grid and the stash, which switches objects on and off by their distance in
 * sectors from the camera. The grid is 10 by 10 sectors of 100 m around the origin, numbered by x
 * first and then by z. The fixture places the camera in sector 55, and each test moves it, loads
 * another scene or raises an event and then looks at which objects are shown.
 */
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/foundation/sectors/stash_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SectorTest : public RunTest {
protected:
    SectorTest() {
        // Near starts inactive in sector 54 and Far active in sector 58, so the stash must change
        // both before the first check can pass.
        LoadScene(R"({"Sectors": {"SectorManager": {}, "StashManager": {"ObjectsToManage": ["#Near", "#Far"]}},
                      "Eye": {"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}},
                      "Near": {"active": false, "position": [-50, 0, 50]}, "Far": {"position": [350, 0, 50]}})");
        RunFrames();
    }

    // Relies on FindObject passing over inactive objects, so one that the stash has switched off
    // counts as not shown.
    static bool Shown(const char* name) { return bool(Scenes::FindObject(name)); }
};

TEST_F(SectorTest, TheGridNumbersItsSectorsAndTheirNeighbours) {
    const auto sectors = SectorManager::Instance();
    EXPECT_EQ(sectors->GetSector({-450, 0, -450}), 0);
    // With sectors of 100 m, (450 + 500) / 100 gives 9 on both axes, and 9 * 10 + 9 = 99.
    EXPECT_EQ(sectors->GetSector({450, 0, 450}), 99);
    // Exactly on the outer edge is already outside and gives -1 without an error; 600 gives -1 and
    // the one error expected below.
    EXPECT_EQ(sectors->GetSector({500, 0, 0}), -1);
    EXPECT_EQ(sectors->GetSector({600, 0, 0}), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Out of sector net for Position: (600.0")));
    // A corner has three neighbours. The sector itself comes last in the list, and a number
    // outside the grid gives an empty list.
    EXPECT_THAT(sectors->GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    EXPECT_THAT(sectors->GetAroundSectors(55), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55));
    EXPECT_THAT(sectors->GetAroundSectors(100), ElementsAre());
}

TEST_F(SectorTest, TheStashFollowsTheViewerAndLooksAheadAtSpeed) {
    EXPECT_TRUE(Shown("Near") && !Shown("Far"));
    const auto eye = Scenes::FindObject("Eye");
    // Drives at 20 m/s from x = 50 into sector 56. Near is then two sectors behind and Far two
    // ahead, and only the one ahead may be shown.
    while (eye->Position().x < 150) {
        eye->Move(kRight * 20.0f * Time::Step());
        RunFrames();
    }
    EXPECT_TRUE(!Shown("Near") && Shown("Far")) << "two sectors ahead of sector 56";
    EXPECT_EQ(SectorManager::Instance()->DynamicSectorSize(), 200);
}

TEST_F(SectorTest, AnEffectAreaInTheCitySleepsWithItsSectorButOneInThePoolsIsLeftAlone) {
    // No objects are listed here, so the stash has to collect Fire by itself. Fire stands three
    // sectors from the camera and is switched off.
    LoadScene(R"({"Sectors": {"SectorManager": {}, "StashManager": {"UpdateOnStart": true}},
                  "Eye": {"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}},
                  "Pools": {"PoolManager": {}},
                  "Fire": {"position": [350, 0, 50], "BoxCollider": {"IsTrigger": true}, "EffectArea": {"TriggerCollider": "."}}})");
    RunFrames();
    EXPECT_FALSE(Shown("Fire"));
    const auto pools = PoolManager::Instance();
    const auto burning = pools->GetFromPool(Assets::Template("weapons/areas/burning_ground"), {50, 0, 50});
    // A returned item waits in its pool. If the stash managed it too, the sector rules could
    // switch it on there.
    pools->ReturnToPool(burning);
    StashManager::Instance()->UpdateObjects();
    EXPECT_FALSE(Contains(StashManager::Instance()->ObjectsToManage, burning));
}

TEST_F(SectorTest, ADeathSwitchesEverythingOffAndThenOnAgain) {
    SectorManager::Instance()->PlayerDieEvent();
    EXPECT_TRUE(RunUntil([] { return !Shown("Near"); }, 2.1f));
    EXPECT_TRUE(RunUntil([] { return Shown("Near"); }, 2.1f));
}

}  // namespace

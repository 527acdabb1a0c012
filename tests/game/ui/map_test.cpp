#include "engine/effects/world_sprite.hpp"
#include "engine/input/virtual_controls.hpp"
#include "engine/render/camera.hpp"
#include "game/ui/map/map_marks.hpp"
#include "game/ui/map/mini_map.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::UI;

namespace {

/// The map over a world of 1000 m square whose picture lies at -2, with its camera 100 m above the rig.
class MapTest : public RunTest {
protected:
    MapTest() {
        LoadScene(R"({
          "World": {"position": [0, -2, 0], "WorldSpaceForMiniMap": {"Size": [1000, 1000]}},
          "UserMark": {"active": false},
          "Hero": {"position": [0, 0, 0]},
          "Rig": {"MiniMap": {"MiniMapCamera": "Camera", "WorldSpace": "/World", "UserMark": "/UserMark", "Target": "/Hero"},
                  "children": {"Camera": {"position": [0, 100, 0], "rotation": [90, 0, 0],
                                          "Camera": {"Orthographic": true, "FarClip": 200}}}}
        })");
        map = Scenes::Find<MiniMap>();
    }

    Ref<MarkForMiniMap> AddMark(std::string_view json) { return Build(json)->Find<MarkForMiniMap>(); }

    Ref<MiniMap> map;
};

TEST_F(MapTest, ALongPressWithin64MetresOfTheMarkRemovesItAndFurtherMovesIt) {
    const Ref<Object> mark = map->UserMark;
    map->LocateUserMark(kZero);
    ASSERT_TRUE(mark->Active()) << "without traffic the mark goes under the pressed point";
    EXPECT_TRUE(Near(mark->Position(), {0, -2, 0}));
    map->LocateUserMark({63.9f, 0, 0});
    EXPECT_FALSE(mark->Active());

    map->LocateUserMark(kZero);
    map->LocateUserMark({64, 0, 0});
    EXPECT_TRUE(mark->Active());
    EXPECT_TRUE(Near(mark->Position(), {64, -2, 0}));

    map->LocateUserMark({900, 0, 900});
    EXPECT_TRUE(Near(mark->Position(), {64, -2, 0})) << "nothing under the point: no change";
}

TEST_F(MapTest, ZoomingOutAtTheBorderPullsTheViewTowardTheCentreUntilTheWidest) {
    VirtualAxis zoom = VirtualAxis::Register(MiniMap::ZoomAxis);
    map->ChangeMapSize(true);
    const Ref<Camera> camera = map->MiniMapCamera;
    EXPECT_EQ(camera->OrthographicSize, 550);
    map->Host().SetPosition({1200, 0, 0});
    zoom.Set(1);
    RunFrames();
    EXPECT_EQ(camera->OrthographicSize, 560);
    EXPECT_TRUE(Near(map->Host().Position(), {1190, 0, 0}));

    camera->OrthographicSize = 1500;
    RunFrames();
    EXPECT_EQ(camera->OrthographicSize, 1500) << "half the world and the border";
    EXPECT_TRUE(Near(map->Host().Position(), {1190, 0, 0}));

    zoom.Set(-200);
    RunFrames();
    EXPECT_EQ(camera->OrthographicSize, map->MinOrthographicSize);
    zoom.Remove();

    map->ChangeMapSize(false);
    RunFrames();
    EXPECT_EQ(camera->OrthographicSize, 120);
    EXPECT_TRUE(Near(map->Host().Position(), kZero)) << "the mini-map follows the hero again";
}

TEST_F(MapTest, IconsGrowOnTheFullMapAndRimArrowsShowOnlyOnTheMiniMap) {
    const auto far =
        AddMark(R"({"position": [300, 0, 0], "MarkForMiniMap": {"ArrowImage": "interface/map/rim_arrow"}})");
    const auto plain = AddMark(R"({"position": [0, 0, 300], "MarkForMiniMap": {}})");
    const auto nearOnly = AddMark(R"({"position": [-300, 0, 0],
        "MarkForMiniMap": {"ArrowImage": "interface/map/rim_arrow", "FullMapArrow": false}})");
    RunFrames(2);
    ASSERT_TRUE(far->drawedArrow);
    EXPECT_TRUE(far->drawedArrow->Active());
    EXPECT_FALSE(far->drawedIcon->Active());
    EXPECT_TRUE(Near(far->drawedArrow->Position(), {107, -1, 0})) << "on the rim, 13 m inside the mini-map's edge";
    EXPECT_FALSE(plain->drawedArrow) << "no arrow picture, no arrow";
    EXPECT_FALSE(nearOnly->drawedArrow && nearOnly->drawedArrow->Active()) << "beyond its own range of 0";
    EXPECT_TRUE(nearOnly->drawedIcon->Active());
    EXPECT_EQ(far->drawedIcon->LocalScale().x, 20);

    map->ChangeMapSize(true);
    RunFrames(2);
    EXPECT_FALSE(far->drawedArrow->Active());
    EXPECT_TRUE(far->drawedIcon->Active());
    EXPECT_FLOAT_EQ(far->drawedIcon->LocalScale().x, 88.75f);

    far->HideIcon();
    EXPECT_EQ(far->drawedIconSprite->Color.a, 0);
    const Ref<Object> icon = far->drawedIcon;
    far->Host().Destroy();
    RunFrames();
    EXPECT_FALSE(icon) << "its icon goes with it";
}

}  // namespace

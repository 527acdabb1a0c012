/*
 * Tests the map camera, the player's own mark, the icons and rim arrows, and the size of the
 * picture the map is drawn into. Scenes are loaded from JSON in which paths with a leading slash
 * point to objects at the root. ChangeMapSize switches between the mini-map and the full map, and
 * most effects are read after a few frames have let the map react. The first fixture covers marks,
 * touch and zoom; the second adds an interface whose face and page show the camera's picture.
 */
#include "engine/effects/world_sprite.hpp"
#include "engine/input/virtual_controls.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/box.hpp"
#include "game/ui/map/map_marks.hpp"
#include "game/ui/map/map_touch.hpp"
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
    // The press at 63.9 m counts as a press on the mark itself and removes it; the bound of 64 m
    // belongs to the far side, where the mark moves instead.
    map->LocateUserMark({63.9f, 0, 0});
    EXPECT_FALSE(mark->Active());

    // The mark was just removed, so it must be set again before a move can be tested.
    map->LocateUserMark(kZero);
    map->LocateUserMark({64, 0, 0});
    EXPECT_TRUE(mark->Active());
    EXPECT_TRUE(Near(mark->Position(), {64, -2, 0}));

    // The world reaches 500 m from its centre to either side, so this point lies outside its
    // picture.
    map->LocateUserMark({900, 0, 900});
    EXPECT_TRUE(Near(mark->Position(), {64, -2, 0})) << "nothing under the point: no change";
}

TEST_F(MapTest, AHoldSetsTheMarkAfterTheSameRealTimeAtAnyFrameRate) {
    const Ref<TouchPadForUserMark> pad =
        Build(R"({"TouchPadForUserMark": {"TouchTime": 0.6}})")->Find<TouchPadForUserMark>();
    RunFrames();
    // The same hold is tried with short and long frames. A hold counted in frames would pass at
    // one rate and fail at the other, because 1.2 s is 72 frames at 60 per second but 18 at 15.
    for (const float frame : {1 / 60.0f, 1 / 15.0f}) {
        // The first round leaves the mark shown, so it is hidden again before the second one can
        // prove anything.
        map->UserMark->SetActive(false);
        pad->OnPress({.id = 1});
        const auto holdFor = [&](float seconds) {
            // Calls the runner directly because the frame length is chosen here, in place of the
            // usual step.
            for (int frames = RoundToInt(seconds / frame); frames > 0; --frames) run->Frame(frame);
        };
        holdFor(0.9f);
        EXPECT_FALSE(map->UserMark->Active()) << "frames of " << frame << " s: too short a hold";
        holdFor(0.3f);
        EXPECT_TRUE(map->UserMark->Active()) << "frames of " << frame << " s: a hold of 1.2 s";
        // Ends the press, so that the next round starts a new hold and does not continue this one.
        pad->OnRelease({.id = 1});
    }
}

TEST_F(MapTest, ZoomingOutAtTheBorderPullsTheViewTowardTheCentreUntilTheWidest) {
    VirtualAxis zoom = VirtualAxis::Register(MiniMap::ZoomAxis);
    map->ChangeMapSize(true);
    const Ref<Camera> camera = map->MiniMapCamera;
    EXPECT_EQ(camera->OrthographicSize, 550);
    map->Host().SetPosition({1200, 0, 0});
    zoom.Set(1);
    RunFrames();
    // One frame with the axis at 1 widens the view by 10, from 550 to 560, and brings the rig 10 m
    // nearer the centre, from 1200 to 1190.
    EXPECT_EQ(camera->OrthographicSize, 560);
    EXPECT_TRUE(Near(map->Host().Position(), {1190, 0, 0}));

    camera->OrthographicSize = 1500;
    RunFrames();
    EXPECT_EQ(camera->OrthographicSize, 1500) << "half the world and the border";
    // The axis still stands at 1, but at the widest view neither the size nor the position moves
    // any further.
    EXPECT_TRUE(Near(map->Host().Position(), {1190, 0, 0}));

    // Such a value would take the size far below zero in one frame, so it has to stop at the lower
    // limit.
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
    // The three marks stand 300 m from the hero, well outside the mini-map's half size of 120, and
    // differ just in their arrow settings. The expected arrow position follows from 120 - 13 =
    // 107.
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
    // Taken before the mark is destroyed; a Ref turns false once its object is gone, which is what
    // the last check relies on.
    const Ref<Object> icon = far->drawedIcon;
    far->Host().Destroy();
    RunFrames();
    EXPECT_FALSE(icon) << "its icon goes with it";
}

/// The map camera drawing into the display's picture, which a face of 150 x 149.5 pixels shows, and the full map's
/// page.
class MapPictureTest : public RunTest {
protected:
    MapPictureTest() {
        LoadScene(R"({
          "World": {"position": [0, -2, 0], "WorldSpaceForMiniMap": {"Size": [1000, 1000]}},
          "Hero": {},
          "Rig": {"MiniMap": {"MiniMapCamera": "Camera", "WorldSpace": "/World", "Target": "/Hero", "PlayerIcon": "/UI/Face/Player"},
                  "children": {"Camera": {"Camera": {"Orthographic": true, "Target": "interface/map/view"}}}},
          "UI": {"Canvas": {}, "children": {
            "Face": {"Box": {"at": "top-left", "size": [150, 149.5], "margin": [20, 16]}, "Picture": {"texture": "interface/map/view"},
                     "children": {"Player": {"Box": {"size": 22}}}},
            "Page": {"active": false, "FullMapPage": {}}}}
        })");
        map = Scenes::Find<MiniMap>();
        picture = map->MiniMapCamera->Target;
        // The full size has to be noted before any frame runs, because the map then shrinks the
        // picture to the face.
        whole = picture->Size();
    }

    Ref<MiniMap> map;
    Ref<Texture> picture;
    Vec2 whole;
};

// The camera draws no more pixels than the round face of the display shows, and the whole picture again for the full
// map, whether its page or the metro opens it.
TEST_F(MapPictureTest, TheSmallMapIsDrawnAtTheSizeOfItsFaceAndTheFullMapAtTheWholeSize) {
    // The picture must start out larger than the face, or a shrink to 150 could not be told from
    // no change.
    ASSERT_GT(whole.x, 150);
    RunFrames();
    const Vec2 small(150, 150);
    EXPECT_EQ(picture->Size(), small) << "the face's larger side, in the picture's proportions";

    map->ChangeMapSize(true);
    // No frame may run before this check: the size has to change within the call itself.
    EXPECT_EQ(picture->Size(), whole) << "at once, for the metro's first frame";
    RunFrames(2);
    EXPECT_EQ(picture->Size(), whole) << "and while the full map stays";
    map->ChangeMapSize(false);
    RunFrames();
    EXPECT_EQ(picture->Size(), small);

    // The page starts inactive, so the search has to include inactive objects.
    const Ref<Object> page = Scenes::FindObject("/UI/Page", Inactive::Include);
    page->SetActive(true);
    RunFrames();
    EXPECT_EQ(picture->Size(), whole) << "the map page";
    page->SetActive(false);
    RunFrames();
    EXPECT_EQ(picture->Size(), small);
}

TEST_F(MapPictureTest, ThePictureFollowsTheFaceButNeverGrowsPastItsWholeSizeAndIsLeftWhole) {
    const Ref<Box> face = Scenes::FindObject("/UI/Face")->Find<Box>();
    // A face larger than the picture would ask for more pixels than it has; the size stops at the
    // whole.
    face->SetSize(whole * 1.5f);
    RunFrames(2);
    EXPECT_EQ(picture->Size(), whole);
    face->SetSize({60, 40});
    RunFrames(2);
    // The larger side, 60, decides, and the square proportions of the picture give the other side,
    // so the face's 40 plays no part.
    EXPECT_EQ(picture->Size(), Vec2(60, 60));

    // The texture outlives the map and can be shown elsewhere, so the map has to give back the
    // full size when it goes. The fixture's own Ref keeps it readable here.
    map->Host().Destroy();
    RunFrames();
    EXPECT_EQ(picture->Size(), whole) << "whatever shows it next gets it whole";
}

}  // namespace

/*
 * Tests the marks that point to targets in the world: where they sit on the screen, when they
 * fade, and how they are added and removed. The fixture wires a camera, a list of mark types and
 * one static mark into a UIMarkManager by hand. Visibility is read as the opacity of a mark's
 * canvas group after a frame, because a hidden mark may keep its object active. Dynamic marks are
 * containers whose target can be set later and whose view is made from a sample.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::UI;

namespace {

/// A camera at the origin looking north, and marks over a canvas. Without a player, distances are measured from
/// half a metre in front of the camera.
class MarksTest : public RunTest {
protected:
    MarksTest() {
        camera->Host().SetPosition(kZero);
        marks->m_Camera = camera;
        // The manager gets a pointer to the fixture's list, so the type added a few lines below is
        // seen through it.
        marks->m_MarksData = &types;
        MarkDetails kill;
        kill.markType = "Kill";
        kill.hideDistance = 3;
        types.Add(kill);
        marks->m_StaticMark->mark = staticView;
        marks->m_StaticMark->target = Object::Create("Quest");
        RunFrames();
    }

    static float Alpha(const Ref<UIMarkViewBase>& view) { return view->m_CanvasGroup->Alpha(); }

    // The order of these members matters: the manager and the static view are looked up in the
    // canvas, which must be built before them.
    Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    MarkListBase types;
    Ref<Object> canvas = Build(R"({"Canvas": {}, "UIMarkManager": {},
        "children": {
          "Dynamic": {"Box": {}},
          "Static": {"Box": {"size": 40}, "Opacity": {}, "Picture": {},
                     "UIMarkView": {"m_Image": ".", "m_CanvasGroup": ".", "m_DistanceLabel": "Distance"},
                     "children": {"Distance": {"Label": {"text": "template"}}}},
          "Sample": {"active": false, "Box": {"size": 30}, "Opacity": {}, "Picture": {},
                     "UIMarkViewBase": {"m_Image": ".", "m_CanvasGroup": "."}}}})");
    Ref<UIMarkManager> marks = canvas->Find<UIMarkManager>();
    Ref<UIMarkView> staticView = canvas->FindChild("Static")->Find<UIMarkView>();
};

TEST_F(MarksTest, AMarkOffTheInnerAreaOrBehindTheCameraSitsOnItsBorder) {
    struct Case {
        Vec3 viewport;
        Vec3 expected;
    };
    // The inner area runs from 0.1 to 0.9 on both axes, and z is the depth in front of the camera.
    // A mark moved to the border gets depth 0. The point (0.5, -2) lies straight below the centre,
    // so it meets the border at (0.5, 0.1).
    const Case cases[] = {
        {{0.5f, 0.3f, 4}, {0.5f, 0.3f, 4}},   // inside: unchanged
        {{0.9f, 0.1f, 4}, {0.9f, 0.1f, 4}},   // the edges count as inside
        {{1.5f, 0.5f, 4}, {0.9f, 0.5f, 0}},   // off to the right
        {{1.5f, 1.5f, 4}, {0.9f, 0.9f, 0}},   // through the corner: the right edge is tried first
        {{0.5f, -2, 4}, {0.5f, 0.1f, 0}},     // below
        {{0.3f, 0.5f, -5}, {0.9f, 0.5f, 0}},  // behind, seen on the left: mirrored to the right
        {{0.5f, 0.5f, -5}, {0, 0, 0}},        // behind on the axis: no direction, the bottom left corner
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(marks->Placement(c.viewport, c.viewport), c.expected)) << c.viewport.x << ", " << c.viewport.y;
    }
}

TEST_F(MarksTest, TheDistanceLabelShowsWholeMetresAndOnlyRewritesOnAChange) {
    const Ref<Label> label = staticView->m_DistanceLabel;
    staticView->UpdateDistanceLabel(0.6f);
    // The last shown number starts at 0 and 0.6 is cut to 0, so nothing counts as changed and the
    // text is not written.
    EXPECT_EQ(label->Text(), "template") << "0 from the start keeps the template's text";
    staticView->UpdateDistanceLabel(125.7f);
    EXPECT_EQ(label->Text(), "125 M");
    // A foreign text shows whether the label is written again: 125.2 is still 125 and leaves it,
    // while 124.9 is cut to 124 and replaces it.
    label->SetText("kept");
    staticView->UpdateDistanceLabel(125.2f);
    EXPECT_EQ(label->Text(), "kept");
    staticView->UpdateDistanceLabel(124.9f);
    EXPECT_EQ(label->Text(), "124 M");
}

TEST_F(MarksTest, TheStaticMarkHidesWithinItsDistanceAndWhileADialogIsOpen) {
    const Ref<Object> quest = marks->TargetStaticMark();
    // Distance counts from 0.5 m in front of the camera, so 3.4 is 2.9 m away and 3.5 is exactly 3
    // m, where the mark already shows.
    quest->SetPosition({0, 0, 3.4f});
    RunFrames();
    EXPECT_EQ(Alpha(staticView), 0) << "2.9 m away";
    quest->SetPosition({0, 0, 3.5f});
    RunFrames();
    EXPECT_EQ(Alpha(staticView), 1) << "3 m away";

    const Ref<Object> dialog = Object::Create("Dialog");
    marks->m_DialogWindow = dialog;
    RunFrames();
    EXPECT_EQ(Alpha(staticView), 0);
    EXPECT_TRUE(staticView->Host().Active()) << "hidden, not deactivated";
    dialog->SetActive(false);
    RunFrames();
    EXPECT_EQ(Alpha(staticView), 1);
}

TEST_F(MarksTest, DynamicMarksFollowTheirTargetsAndGoOnce) {
    marks->m_MarkParent = canvas->FindChild("Dynamic");
    marks->m_UIMarkSimplePrefab = canvas->FindChild("Sample")->Find<UIMarkViewBase>();
    const auto first = marks->AddDinamicMark(nullptr, "Kill");
    const auto second = marks->AddDinamicMark(nullptr, "Kill");
    const auto third = marks->AddDinamicMark(nullptr, "Kill");
    ASSERT_TRUE(first->mark);
    // The sample is inactive, so the mark is switched on here; from then on its opacity alone
    // tells whether it shows.
    first->mark->Host().SetActive(true);
    RunFrames();
    EXPECT_EQ(Alpha(first->mark), 0) << "no target yet";

    const Ref<Object> target = Object::Create("Enemy");
    target->SetPosition({0, 0, 20});
    first->SetTarget(target);
    RunFrames();
    EXPECT_EQ(Alpha(first->mark), 1);
    target->SetActive(false);
    RunFrames();
    EXPECT_EQ(Alpha(first->mark), 0);
    target->SetActive(true);
    RunFrames();
    EXPECT_EQ(Alpha(first->mark), 1);

    marks->RemoveDinamicMarks(second);
    // Removing the same container twice must do no more than once, and the other two must stay in
    // their order.
    marks->RemoveDinamicMarks(second);
    RunFrames();
    EXPECT_EQ(marks->m_DinamicMarks, (std::vector<UIMarkManager::Container>{first, third}));
    EXPECT_FALSE(second->target);

    EXPECT_THROW(marks->AddDinamicMark(target, "Unknown"), std::out_of_range);
    // An unknown type throws before the list grows, so a failed call leaves no half-made mark
    // behind.
    EXPECT_EQ(marks->m_DinamicMarks.size(), 2u);
}

}  // namespace

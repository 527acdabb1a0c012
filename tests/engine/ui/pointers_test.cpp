/*
 * Lays out controls from JSON text, sends them touches, mouse input or presses made by code, and
 * checks what they report. A PointerDiary on an element records the pointer calls it hears, and
 * CountClicksOf ties a button's Clicked event to the shared clicks counter. The layout has to be
 * shown first, because elements are then looked up by path and input is aimed at their middles.
 * Frames or seconds are run where a result needs time to settle.
 */
#include "tests/engine/ui/canvas_test.hpp"

using namespace engine;
using enum TouchPhase;

namespace {

/// Writes down what it hears.
class PointerDiary final : public Component, public PressListener, public DragListener {
public:
    void OnPress(const PointerEvent&) override { heard += "press "; }
    void OnRelease(const PointerEvent&) override { heard += "release "; }
    void OnTap(const PointerEvent&) override { heard += "tap "; }
    // Measured from where the press began, so each move replaces the whole pull instead of adding
    // to it: after a press at P, a move to P + (400, 30) gives (400, 30).
    void OnDragMove(const PointerEvent& pointer) override { pull = pointer.position - pointer.pressPosition; }
    void OnDragStop(const PointerEvent&) override { heard += "stop "; }

    std::string heard;
    Vec2 pull;
};
REGISTER_TYPE(PointerDiary);

class UiPointers : public CanvasTest {
protected:
    // Cover starts inactive, so it blocks nothing until a test switches it on. Its Opacity is
    // there for a test to change Solid.
    void ShowControls() {
        Show(R"({
          "Stick": {"extends": "ui/stick", "Box": {"at": "bottom-left"}, "PointerDiary": {}},
          "Fire": {"extends": "ui/round_button", "Box": {"at": "bottom-right"}},
          "Cover": {"extends": "ui/dimmer", "active": false, "Opacity": {}}})");
        CountClicksOf("Fire");
    }
    void CountClicksOf(std::string_view path) {
        // Call this after Show, since the button must already exist. Buttons counted in the same
        // test add to one total.
        The<PushButton>(path).Clicked.Add({}, "count", [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(UiPointers, TwoFingersWorkAStickAndAButtonAtOnce) {
    ShowControls();
    Touch(1, Down, Middle("Stick"));
    Touch(2, Down, Middle("Fire"));
    // The finger ends far from the stick, yet the drag still belongs to the stick, where the
    // finger went down.
    Touch(1, Move, Middle("Stick") + Vec2(400, 30));
    EXPECT_TRUE(The<PushButton>("Fire").Pressed());
    EXPECT_EQ(The<PointerDiary>("Stick").pull, Vec2(400, 30));

    Touch(2, Up, Middle("Fire"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(The<PointerDiary>("Stick").heard, "press ");

    // Finger 1 lifts over Fire, but its press began on the stick. Fire counts no second click, and
    // the stick hears a release and a stop without a tap.
    Touch(1, Up, Middle("Fire"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(The<PointerDiary>("Stick").heard, "press release stop ");
}

TEST_F(UiPointers, ACanvasInsideAnotherHoldsItsElementsUntilItIsRemoved) {
    Show(R"({
      "Inner": {"Canvas": {"order": 1}, "children": {"Button": {"Box": {"size": 100}, "Picture": {}}}},
      "Back": {"Box": {}, "Picture": {}}})");
    const Vec2 button = Middle("Inner/Button");
    // Above the outer canvas, and walked by itself alone.
    EXPECT_EQ(Ui::ElementsAt(button), (std::vector<Ref<Object>>{&At("Inner/Button"), &At("Back")}));

    // Removed alone, it is gone at once: its elements are the outer canvas's, under what follows them there.
    At("Inner").Find<Canvas>()->Remove();
    EXPECT_EQ(Ui::ElementsAt(button), (std::vector<Ref<Object>>{&At("Back"), &At("Inner/Button")}));
}

TEST_F(UiPointers, APressThatIsHiddenCancelledOrDestroyedEndsWithoutATap) {
    ShowControls();
    Touch(0, Down, Middle("Stick"));
    At("Stick").SetActive(false);
    // A frame passes while the stick is hidden, so showing it again before the finger lifts does
    // not bring the press back.
    RunFrames();
    At("Stick").SetActive(true);
    Touch(0, Up, Middle("Stick"));
    EXPECT_EQ(The<PointerDiary>("Stick").heard, "press release ");

    // Taken while the button exists, so the last Up can go to the same place after it is
    // destroyed.
    const Vec2 fire = Middle("Fire");
    Touch(0, Down, fire);
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_FALSE(The<PushButton>("Fire").Pressed());

    Touch(0, Down, fire);
    At("Fire").DestroyNow();
    Touch(0, Up, fire);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointers, CodePressesOnlyWhatAFingerCouldReach) {
    ShowControls();
    EXPECT_FALSE(Ui::Covers({640, 360}));
    At("Cover").SetActive(true);
    EXPECT_FALSE(Ui::Press(At("Fire")));
    Tap(Middle("Fire"));
    EXPECT_EQ(clicks, 0);

    The<Opacity>("Cover").Solid = false;
    // Asserted, because the drag and the release below need both presses to be held.
    ASSERT_TRUE(Ui::Press(At("Fire")));
    ASSERT_TRUE(Ui::Press(At("Stick")));
    RunFrames(3);
    Ui::Drag(At("Stick"), {0, 50});
    Ui::Release(At("Fire"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(The<PointerDiary>("Stick").pull, Vec2(0, 50));

    At("Stick").SetActive(false);
    RunFrames();
    EXPECT_FALSE(Ui::Held(At("Stick")));
}

TEST_F(UiPointers, TheMouseClosesAWindowWhileTimeStandsStillUnlessItsButtonIsUnusable) {
    Show(R"({"Window": {"extends": "ui/window", "with": {"title": "Garage"}, "Opacity": {"usable": false}}})");
    // Frames go on at scale 0 while game time stands still, so closing the window must not wait
    // for scaled time.
    Time::SetScale(0);
    const auto clickClose = [&] {
        InputFeed::MouseTo(Middle("Window/Close"));
        InputFeed::Key("Mouse1", true);
        InputFeed::Key("Mouse1", false);
        RunFrames(2);
    };
    // The title serves as the sign that the window is open: it survives this click and is gone
    // after the second.
    clickClose();
    EXPECT_EQ(Ui::ShownTexts(), std::vector<std::string>{"Garage"});
    The<Opacity>("Window").Usable = true;
    clickClose();
    EXPECT_TRUE(Ui::ShownTexts().empty());
}

TEST_F(UiPointers, AListTakesADragFromItsButtonsClipsThemAndStopsAtItsEnds) {
    Show(R"({"List": {"extends": "ui/scroll_list", "Box": {"size": [300, 200]}, "children": {
      "Viewport/Content/A": {"extends": "ui/card"}, "Viewport/Content/B": {"extends": "ui/card"},
      "Viewport/Content/C": {"extends": "ui/card"}}}})");
    ScrollView& list = The<ScrollView>("List");
    Object& last = At("List/Viewport/Content/C");
    CountClicksOf("List/Viewport/Content/A");
    // C lies below the 200-high viewport at first, so its middle is clipped away and covers
    // nothing.
    EXPECT_FALSE(Ui::Covers(Middle("List/Viewport/Content/C")));

    const Vec2 start = Middle("List/Viewport/Content/A");
    Touch(0, Down, start);
    // The press starts on card A, but this move turns it into the list's drag, so lifting the
    // finger does not click A.
    Touch(0, Move, start + Vec2(0, 70));
    Touch(0, Up, start + Vec2(0, 70));
    RunSeconds(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list.Progress(), 1);
    EXPECT_TRUE(Ui::Reachable(last));

    InputFeed::MouseTo(start);
    // The wheel pushes back towards the start, and progress has to stop at 0.
    InputFeed::Wheel(50);
    RunFrames();
    EXPECT_NEAR(list.Progress(), 0, 1e-4);
    list.Reveal(last);
    EXPECT_NEAR(Box::ScreenAreaOf(last).y, Box::ScreenAreaOf(list.Host()).y, 0.01);
}

TEST_F(UiPointers, ValuesReportOnlyRealChangesAndAGroupKeepsOneChoice) {
    Show(R"({"Volume": {"extends": "ui/slider", "with": {"value": 0, "max": 10}, "Slider": {"wholeNumbers": true}},
      "Tabs": {"Box": "top-left", "RowLayout": {}, "ChoiceGroup": {}, "children": {
        "A": {"extends": "ui/tab", "with": {"on": true}},
        "B": {"extends": "ui/tab", "with": {"change": {"on": "#Page", "call": "Active"}}}}},
      "Page": {"active": false}})");
    std::vector<float> values;
    Slider& volume = The<Slider>("Volume");
    volume.Changed.Add({}, "note", [&](float value) { values.push_back(value); });
    // Just right of the middle of a 0 to 10 range, which whole numbers round to 5. SetValue(5)
    // then changes nothing and reports nothing, 99 is held to 10, and lowering the maximum to 3
    // pulls the value down with it.
    Tap(Middle("Volume") + Vec2(4, 0));
    volume.SetValue(5);
    volume.SetValue(99);
    volume.SetMax(3);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 3}));

    Tap(Middle("Tabs/B"));
    // A second tap on the chosen tab must not switch it off, so Page, which follows B, stays
    // active.
    Tap(Middle("Tabs/B"));
    EXPECT_FALSE(The<Checkbox>("Tabs/A").On());
    EXPECT_TRUE(At("Page").Active());
    The<Checkbox>("Tabs/A").SetOn(true);
    EXPECT_FALSE(At("Page").Active());
}

}  // namespace

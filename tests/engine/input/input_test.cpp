/*
 * Feeds raw key, mouse and touch events into a run and checks what game code reads from them in
 * frames and in fixed steps. Events wait in the feed until a frame takes them in, so the tests
 * feed first, then run frames, then read. Where a state lasts for a single frame, a witness
 * component counts how often it was seen. Virtual buttons and axes are set directly instead of
 * through the feed.
 */
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/virtual_controls.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

/// Counts the frames and steps in which a condition holds.
class Witness final : public Component {
public:
    std::function<bool()> condition;
    int frames = 0;
    int steps = 0;

private:
    void OnFrame() override { frames += condition(); }
    void OnStep() override { steps += condition(); }
};

class InputTest : public RunTest {
protected:
    static Ref<Witness> Watch(std::function<bool()> condition) {
        // The condition has to be filled before the first frame or step, since calling an empty
        // std::function throws.
        return Object::Create("Witness")->Add<Witness>([&](Witness& witness) { witness.condition = condition; });
    }
};

TEST_F(InputTest, APressIsSeenByOneFrameAndOneStepAtAnyFrameRate) {
    // At 0.3 steps a frame some frames have no step at all, and at 3 one frame has several. A
    // press must neither be missed in the first case nor counted repeatedly in the second.
    for (const float stepsPerFrame : {0.3f, 1.0f, 3.0f}) {
        Restart();
        const std::vector witnesses = {Watch([] { return Keys::Pressed("space"); }),
                                       Watch([] { return Keys::Released("Space"); }),
                                       Watch([] { return VirtualControls::Pressed("Jump"); }),
                                       Watch([] { return VirtualControls::Released("Jump"); })};
        InputFeed::Key("Space", true);
        // Press and release arrive before the same frame, and yet both must be seen.
        InputFeed::Key("Space", false);
        VirtualControls::Press("Jump");
        VirtualControls::Release("Jump");
        for (int frame = 0; frame < 10; ++frame) run->Frame(stepsPerFrame * Time::Step());

        for (const Ref<Witness>& witness : witnesses) {
            EXPECT_EQ(witness->frames, 1) << stepsPerFrame;
            EXPECT_EQ(witness->steps, 1) << stepsPerFrame;
        }
    }
}

TEST_F(InputTest, AButtonTappedInTheMiddleOfAFrameIsSeenAlikeByReadersBeforeAndAfter) {
    // The order of creation matters: this witness reads before the tap in the middle, the last one
    // after it. The tap begins and ends within one call, yet both must count exactly one held
    // frame.
    const Ref<Witness> before = Watch([] { return VirtualControls::Held("Fire"); });
    Watch([] {
        // The condition is also asked in steps, so this limits the tap to a single call, in frame
        // 2.
        if (Time::InStep() || Time::FrameCount() != 2) return false;
        VirtualControls::Press("Fire");
        VirtualControls::Release("Fire");
        return true;
    });
    const Ref<Witness> after = Watch([] { return VirtualControls::Held("Fire"); });
    RunFrames(6);
    EXPECT_EQ(before->frames, 1);
    EXPECT_EQ(after->frames, 1);
}

TEST_F(InputTest, APressInAPauseDoesNotReachTheStepAfterIt) {
    const Ref<Witness> witness = Watch([] { return Keys::Pressed("E"); });
    Time::SetScale(0);
    InputFeed::Key("E", true);
    RunFrames(2);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_EQ(witness->frames, 1);
    // No step ran during the pause, and by the time steps run again the press is old. The key
    // itself is still held.
    EXPECT_EQ(witness->steps, 0);
    EXPECT_TRUE(Keys::Held("E"));
    // An unknown name throws instead of reading as a key that is not held.
    EXPECT_THROW(Keys::Held("No such key"), Error);
}

TEST_F(InputTest, AQuickDragPressesWhereItBeganAndReleasesWhereItEnded) {
    InputFeed::MouseTo({10, 20});
    InputFeed::Key("Mouse1", true);
    InputFeed::MouseTo({50, 20});
    InputFeed::Key("Mouse1", false);

    // One frame stops at the press, with the pointer still where the button went down. The rest
    // waits for the next frame, whose motion is 50 - 10 = 40.
    RunFrames();
    const Pointer pressed = Pointers::All().front();
    EXPECT_TRUE(pressed.pressed && pressed.held && !pressed.released);
    EXPECT_EQ(pressed.position, Vec2(10, 20));
    RunFrames();
    const Pointer released = Pointers::All().front();
    EXPECT_TRUE(released.released && !released.held && !released.cancelled);
    EXPECT_EQ(released.motion, Vec2(40, 0));
}

TEST_F(InputTest, FingersTakeTheLowestFreeNumber) {
    InputFeed::Touch(700, TouchPhase::Down, {1, 1});
    InputFeed::Touch(800, TouchPhase::Down, {2, 2});
    RunFrames();
    InputFeed::Touch(700, TouchPhase::Up, {1, 1});
    InputFeed::Touch(800, TouchPhase::Move, {5, 2});
    RunFrames();
    // A lifted finger stays listed as released for one frame, and only then is its number free.
    EXPECT_TRUE(Pointers::Find(0)->released);
    EXPECT_EQ(Pointers::Find(1)->motion, Vec2(3, 0));

    InputFeed::Touch(900, TouchPhase::Down, {9, 9});
    RunFrames();
    ASSERT_EQ(Pointers::Fingers().size(), 2u);
    // Finger 900 takes over number 0, while 800 keeps its number 1 although it is the only old one
    // left.
    EXPECT_EQ(Pointers::Find(0)->position, Vec2(9, 9));
    EXPECT_EQ(Pointers::Find(1)->motion, Vec2(0, 0));
}

TEST_F(InputTest, ACapturedMouseIsNoPointer) {
    InputFeed::Key("Mouse1", true);
    RunFrames();
    Mouse::SetCaptured(true);
    InputFeed::MouseBy({3, 4});
    RunFrames();
    // Capturing ends the pointer as cancelled for one frame, after which it is gone. The button
    // goes on being held as a key.
    EXPECT_TRUE(Pointers::Find(Pointer::kMouse)->cancelled);
    EXPECT_EQ(Mouse::Motion(), Vec2(3, 4));
    RunFrames();
    EXPECT_TRUE(Pointers::All().empty());
    EXPECT_TRUE(Keys::Held("Mouse1"));
}

TEST_F(InputTest, AClaimedPressStaysHiddenUntilLetGoWhileAPressBeganUnclaimedStaysSeen) {
    InputState& input = InputState::OfRun();
    bool claiming = true;
    // The claim is renewed in each frame and step, and ends when the renewals do. This witness is
    // made first so that it claims before the two below read, and its own counts are not used.
    Watch([&] {
        if (claiming) input.ClaimMouse(false);
        return false;
    });
    const Ref<Witness> held = Watch([] { return Keys::Held("Mouse1"); });
    const Ref<Witness> pointed = Watch([] { return Pointers::Find(Pointer::kMouse) != nullptr; });
    InputFeed::MouseTo({10, 10});
    InputFeed::Key("Mouse1", true);
    RunFrames();
    claiming = false;
    RunFrames(3);
    InputFeed::Key("Mouse1", false);
    RunFrames(2);
    EXPECT_EQ(held->frames, 0) << "claimed as it was pressed";
    // Three frames with the button down but unclaimed, and two after letting go. The first frame
    // was claimed.
    EXPECT_EQ(pointed->frames, 5) << "a pointer again once no longer claimed";

    InputFeed::Key("Mouse2", true);
    RunFrames();
    claiming = true;
    RunFrames(2);
    EXPECT_TRUE(Keys::Held("Mouse2")) << "pressed before the claim";
    EXPECT_FALSE(Pointers::Find(Pointer::kMouse));
}

TEST_F(InputTest, AClaimedFingerLeavesTheOthersListed) {
    InputFeed::MouseTo({1, 1});
    InputFeed::Touch(7, TouchPhase::Down, {5, 5});
    InputFeed::Touch(8, TouchPhase::Down, {6, 6});
    RunFrames();
    InputState::OfRun().ClaimFinger(0);
    ASSERT_EQ(Pointers::Fingers().size(), 1u);
    EXPECT_EQ(Pointers::Fingers().front().id, 1);
    // The mouse and finger 1. The claim hides finger 0 from the pointers, but the raw list still
    // holds both fingers.
    EXPECT_EQ(Pointers::All().size(), 2u);
    EXPECT_EQ(InputState::OfRun().RawFingers().size(), 2u);
}

TEST_F(InputTest, SwallowingLetsGoOfEverythingAndGivesBackOnlyKeysStillHeld) {
    InputFeed::Key("W", true);
    InputFeed::Key("A", true);
    InputFeed::Touch(1, TouchPhase::Down, {});
    RunFrames();
    InputFeed::SetSwallowed(true);
    InputFeed::Key("A", false);
    // This press falls wholly into the swallowed time and is not given back later, although the
    // button is never let go.
    InputFeed::Key("Mouse1", true);
    RunFrames();
    EXPECT_FALSE(Keys::Held("W") || Keys::Held("Mouse1"));
    EXPECT_TRUE(Pointers::Find(0)->cancelled);

    InputFeed::SetSwallowed(false);
    // The finger was already cancelled, so its late lifting must not bring it back as a pointer.
    InputFeed::Touch(1, TouchPhase::Up, {});
    RunFrames();
    EXPECT_TRUE(Keys::Held("W"));
    EXPECT_FALSE(Keys::Held("A") || Keys::Held("Mouse1"));
    EXPECT_TRUE(Pointers::Fingers().empty());
}

TEST_F(InputTest, TheFirstAxisOfANameIsReadUntilAnyOfThatNameIsRemoved) {
    VirtualAxis first = VirtualAxis::Register("Horizontal");
    VirtualAxis refused = VirtualAxis::Register("Horizontal");
    EXPECT_EQ(TakeErrors().size(), 1u);
    first.Set(0.5f);
    // The refused axis may be set without effect on what is read.
    refused.Set(-1);
    EXPECT_EQ(VirtualControls::Axis("Horizontal"), 0.5f);

    // Removal goes by name: taking away the refused axis also ends the first one.
    refused.Remove();
    EXPECT_EQ(VirtualControls::Axis("Horizontal"), 0);
    EXPECT_FALSE(VirtualAxis::Find("Horizontal"));
}

}  // namespace

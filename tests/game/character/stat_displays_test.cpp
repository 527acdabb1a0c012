/*
 * Checks the bar and the text that show a character's stat: the share a bar fills, a blink asked
 * for while it is hidden, the rounding of a number, and the single error from a display that lacks
 * its element.
 */
#include "game/character/displays/stat_displays.hpp"

#include "engine/ui/ui.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using StatDisplaysTest = RunTest;

TEST_F(StatDisplaysTest, ABarFillsItsShareAndKeepsABlinkUntilItIsShown) {
    const Ref<Object> bar =
        Build(R"({"extends": ["ui/progress_bar", "interface/hero/stat_bar"], "StatBar": {"fillAmountPercent": 0.8}})");
    // The bar's full value is only 0.8 of the slider, so 50 of 100 gives 0.5 * 0.8 = 0.4.
    bar->Find<StatBar>()->Setup(100, 50);
    EXPECT_FLOAT_EQ(bar->Find<Slider>()->Value(), 0.4f);

    bar->SetActive(false);
    bar->Find<StatBar>()->OnChanged(-1);
    RunSeconds(1);
    bar->SetActive(true);
    RunSeconds(0.1f);
    EXPECT_GT(bar->FindChild("Flash")->Find<Picture>()->Tint().a, 0.5f);
}

TEST_F(StatDisplaysTest, ATextRoundsAndADisplayWithoutItsElementSaysSoOnce) {
    const Ref<Object> text = Build(R"({"Label": {}, "StatText": {}})");
    text->Find<StatText>()->SetCurrent(99.6f);
    EXPECT_EQ(text->Find<Label>()->Text(), "100");

    const auto bare = Build(R"({"StatText": {}})")->Find<StatText>();
    bare->SetCurrent(1);
    // The first call reports the error and disables the component; this second one must add no
    // other.
    bare->SetCurrent(2);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Can't find Text"});
    EXPECT_FALSE(bare->Enabled());
}

}  // namespace

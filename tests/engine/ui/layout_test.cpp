/*
 * Builds small canvases from JSON and checks where boxes, layouts and labels end up, in pixels
 * from the bottom left of the screen. The expected numbers are for 1280 x 720, where a unit is a
 * pixel, unless the test sets another size. Resizing the screen or reordering children needs a
 * frame before the comparison, while an offset and a position must agree without one.
 */
#include "tests/engine/ui/canvas_test.hpp"

using namespace engine;

namespace {

using UiLayout = CanvasTest;

// The width is in ems of 20 pixels, so for Chinese text it is the number of letters that fit: 3
// ems hold "快速敏".
std::vector<std::string> LinesOf(const std::string& text, float ems) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : TextLayout::Wrap(CodePoints(text), {.pixels = 20}, ems * 20).lines) {
        std::u32string codes;
        for (const TextLayout::Letter& letter : line.letters) codes += letter.code;
        lines.push_back(ToUtf8(codes));
    }
    return lines;
}

TEST_F(UiLayout, ShortFormsGiveTheirRectangles) {
    // Margins run left, top, right, bottom: [1, 2, 3, 4] leaves 1280 - 1 - 3 = 1276 by 720 - 2 - 4
    // = 714. A box with only a size is centred, so an offset of 10 puts its left edge at (1280 -
    // 100) / 2 + 10 = 600.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {0, 0, 1280, 720}},
        {R"({"size": 100, "offset": [10, 20]})", {600, 330, 100, 100}},
        {R"({"at": "top-left", "size": [200, 40], "margin": [16, 8]})", {16, 672, 200, 40}},
        {R"({"at": "bottom-right", "size": 80, "margin": 10, "pivot": 0.5})", {1190, 10, 80, 80}},
        {R"({"margin": [1, 2, 3, 4]})", {1, 4, 1276, 714}},
        {R"({"at": "stretch-top", "size": 60, "margin": 10})", {10, 650, 1260, 60}},
        {R"({"at": [0.5, 0, 1, 0.5]})", {640, 0, 640, 360}},
    };
    for (const auto& [box, expected] : cases) {
        Show(fmt::format(R"({{"A": {{"Box": {}}}}})", box));
        EXPECT_TRUE(Covers("A", expected)) << box;
    }
    // An unknown place or a misspelt key must fail, not be passed over.
    EXPECT_ANY_THROW(Build(R"({"Box": {"at": "upper-left"}})"));
    EXPECT_ANY_THROW(Build(R"({"Box": {"sise": 3}})"));
}

TEST_F(UiLayout, CanvasScalesWithTheScreenAndKeepsCornersOnAWideOne) {
    Show(R"({"A": {"Box": {"at": "top-right", "size": 100, "margin": 20}}})");
    Screen::SetSize({2400, 1080});
    RunFrames();
    // The scale is 1080 / 720 = 1.5, not 2400 / 1280, so the size is 150, the margin 30 and the
    // left edge 2400 - 30 - 150 = 2220.
    EXPECT_TRUE(Covers("A", {2220, 900, 150, 150}));
}

TEST_F(UiLayout, OffsetAndPositionFollowEachOtherAtOnceEvenWhileHidden) {
    Screen::SetSize({2560, 1440});
    Show(R"({"Thumb": {"active": false, "Box": {"size": 50}}, "Corner": {"Box": {"at": "bottom-left", "size": 200}}})");
    Box& thumb = The<Box>("Thumb");
    thumb.Host().SetPosition({1380, 700, 0});
    // The scale is 2 and the middle (1280, 720), so 100 pixels right and 20 down are an offset of
    // (50, -10).
    EXPECT_EQ(thumb.Offset(), Vec2(50, -10));

    thumb.Host().SetActive(true);
    thumb.Host().SetParent(At("Corner"), Keep::World);
    RunFrames();
    EXPECT_TRUE(Near(thumb.Host().Position(), {1380, 700, 0}));

    thumb.SetOffset({});
    EXPECT_TRUE(Near(thumb.Host().Position(), {200, 200, 0}));
    // A copy keeps the zero offset, not the place, so under the canvas it lands in the middle of
    // the screen.
    EXPECT_TRUE(Near(thumb.Host().Copy(canvas)->Position(), {1280, 720, 0}));
    thumb.Host().SetParent(canvas, Keep::Local);
    At("Corner").SetParent(thumb.Host(), Keep::Local);
    EXPECT_TRUE(Covers("Thumb/Corner", {1230, 670, 400, 400}));
}

TEST_F(UiLayout, RowsShareSpareRoomAndGridsWrapAndFit) {
    Show(R"({
      "Row": {"Box": {"at": "bottom-left", "size": [400, 60]}, "RowLayout": {"gap": 10, "padding": 5, "stretch": true},
        "children": {"A": {"Box": {"size": 100}}, "Off": {"active": false, "Box": {"size": 50}}, "B": {"Box": {"grow": 1}}}},
      "Grid": {"Box": {"at": "top-left", "size": 250}, "GridLayout": {"cell": [100, 50], "gap": 10, "fit": true},
        "children": {"A": {"Box": {}}, "B": {"Box": {}}, "C": {"Box": {}}}}})");
    // The inactive child takes neither room nor gap: B starts at 5 + 100 + 10 = 115 and grows to
    // the padding at 395.
    EXPECT_TRUE(Covers("Row/B", {115, 5, 280, 50}));
    // Two cells and a gap take 210 of the 250, and a third does not fit. Two rows give a height of
    // 50 + 10 + 50 = 110.
    EXPECT_TRUE(Covers("Grid", {0, 610, 250, 110}));
    EXPECT_TRUE(Covers("Grid/C", {0, 610, 100, 50}));

    At("Grid/C").SetSiblingIndex(0);
    RunFrames();
    EXPECT_TRUE(Covers("Grid/C", {0, 670, 100, 50}));
}

TEST_F(UiLayout, ASquareWithinItsRoomKeepsInsideItOnAWideScreenAndATallOne) {
    // A room of 780 x 680 on the reference screen, and of 780 x 920 on a 4:3 one, where the height would overflow it.
    Show(R"({"Map": {"Box": {"margin": [0, 0, 500, 40], "pivot": 0.5}, "AspectFit": {"ratio": 1, "within": true}},
             "Row": {"Box": {"at": "top-left", "size": [10, 40]}, "AspectFit": {"ratio": 2.5}}})");
    // The height limits the square to 680, centred across the room at (780 - 680) / 2 = 50.
    EXPECT_TRUE(Covers("Map", {50, 40, 680, 680}));
    EXPECT_TRUE(Covers("Row", {0, 680, 100, 40})) << "without it, the width follows the height";
    Screen::SetSize({1280, 960});
    RunFrames();
    // Now the width limits it to 780, centred in the height at 40 + (920 - 780) / 2 = 110.
    EXPECT_TRUE(Covers("Map", {0, 110, 780, 780}));
}

TEST_F(UiLayout, TextWrapsByWordOrCharacterAndKeepsPunctuationOffLineStarts) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(LinesOf("swing between towers", 5), (Lines{"swing", "between", "towers"}));
    EXPECT_EQ(LinesOf("a\n\nb", 5), (Lines{"a", "", "b"}));
    EXPECT_EQ(LinesOf("快速敏捷的机器人", 3), (Lines{"快速敏", "捷的机", "器人"}));
    // "大爆炸" would fit, but then "！" would start a line, so "炸" moves down with it.
    EXPECT_EQ(LinesOf("大爆炸！装弹", 3), (Lines{"大爆", "炸！装", "弹"}));
    // Even with no width, each line takes one letter, so wrapping comes to an end.
    EXPECT_EQ(LinesOf("ab", 0), (Lines{"a", "b"}));
}

TEST_F(UiLayout, LabelsShrinkToTheirBoxOrGrowItAndPushTheirNeighbours) {
    Show(R"({
      "Tight": {"Box": {"size": [100, 30]}, "Label": {"text": "Transformation", "size": 24}},
      "Column": {"Box": {"at": "top-left", "size": 100}, "ColumnLayout": {"stretch": true, "gap": 0}, "children": {
        "Story": {"Box": {}, "Label": {"text": "swing between towers", "size": 20, "fit": "Height"}},
        "Next": {"Box": {"size": 10}}}}})");
    EXPECT_LE(The<Label>("Tight").Extent().x, 100);
    EXPECT_LT(The<Label>("Tight").Extent().y, 24);
    // The story wraps into three lines of 25 pixels, so its neighbour's top is at 720 - 75 = 645.
    EXPECT_TRUE(Covers("Column/Next", {0, 635, 100, 10}));
}

TEST_F(UiLayout, ATextRunsOutOnlyWhenEvenItsSmallestSizeCannotFit) {
    Show(R"({
      "Shrunk": {"Box": {"size": [100, 30]}, "Label": {"text": "Transformation", "size": 24}},
      "Spilt": {"Box": {"size": [100, 30]}, "Label": {"text": "Transformation", "size": 24, "fit": "Overflow"}},
      "Crammed": {"Box": {"size": [60, 20]}, "Label": {"text": "Swing between the towers of the city", "size": 24}},
      "Grown": {"Box": {"size": [120, 20]}, "Label": {"text": "Swing between towers", "size": 24, "fit": "Height"}},
      "Blank": {"Box": {"size": [10, 10]}, "Label": {"text": "", "size": 24}}})");
    EXPECT_FALSE(The<Label>("Shrunk").RunsOut());
    // The same text and box as "Shrunk", but "Overflow" keeps the size asked for.
    EXPECT_TRUE(The<Label>("Spilt").RunsOut());
    EXPECT_TRUE(The<Label>("Crammed").RunsOut());
    // The box is lower than one line, but "Height" makes it grow.
    EXPECT_FALSE(The<Label>("Grown").RunsOut());
    EXPECT_FALSE(The<Label>("Blank").RunsOut());
}

}  // namespace

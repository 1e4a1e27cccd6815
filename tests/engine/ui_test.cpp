/*
 * Checks the layout, text and input of canvas elements on a screen of 720 by 1080, with exact
 * positions counted from the lower left corner. Input is queued or sent through the harness and
 * takes effect as the game steps, so results are read after a step. The fonts are built from a few
 * lines of text without a picture, so their advances alone decide the results.
 */
#include <gmock/gmock.h>

#include "engine/text.h"
#include "engine/ui/font.h"
#include "engine/ui/look.h"
#include "harness/standard_ui_test.h"

namespace {

using namespace engine;
using namespace engine::ui;

// One canvas unit is one pixel.
class StandardUi : public StandardUiTest {
protected:
    StandardUi() : StandardUiTest(720, 1080) {}
};

TEST_F(StandardUi, AnchorsAndGridPlaceElements) {
    Canvas canvas;
    // The insets are left, top, right and bottom: 720 - 10 - 30 = 680 wide and 1080 - 20 - 40 =
    // 1020 high.
    EXPECT_EQ(canvas.Add(Inset(10, 20, 30, 40)).rect(), (Rect{10, 40, 680, 1020}));
    EXPECT_EQ(canvas.Add(Pinned({1, 1}, {50, 60}, {-5, -5})).rect(), (Rect{665, 1015, 50, 60}));

    auto& grid = canvas.Add<GridLayout>(TopStrip(80, 500));
    grid.columns = 2;
    grid.spacing = {20, 10};
    // An inactive element takes no cell. Two cells of 100 and a gap of 20 make 220, so the row
    // starts at (720 - 220) / 2 = 250.
    grid.Add({}).active = false;
    EXPECT_EQ(grid.Add({}).rect(), (Rect{250, 900, 100, 100}));
    EXPECT_EQ(grid.Add({}).rect(), (Rect{370, 900, 100, 100}));
    EXPECT_EQ(grid.Add({}).rect(), (Rect{250, 790, 100, 100}));
}

TEST_F(StandardUi, TextWrapsAtBlanksAndSplitsOnlyOverlongWords) {
    const Font font("info size=10\ncommon lineHeight=12 scaleW=8 scaleH=8\nchar id=32 xadvance=10\n",
                    nullptr);
    std::vector<std::string> lines;
    // The letters have no glyph and take the blank's advance of 10, so 50 holds five characters.
    for (const auto& line : font.Wrap("ab cd efg\n\nabcdefg", 10, 50)) lines.push_back(FromUtf16(line));
    EXPECT_THAT(lines, testing::ElementsAre("ab cd", "efg", "", "abcde", "fg"));
}

TEST_F(StandardUi, ACodeWithoutAGlyphGivesTheBlank) {
    const Font font(
        "info size=10\ncommon lineHeight=12 scaleW=8 scaleH=8\nchar id=32 xadvance=3\n"
        "char id=65 xadvance=5\nchar id=233 xadvance=7\nchar id=20013 xadvance=11\n",
        nullptr);
    for (const auto& [code, advance] : std::vector<std::pair<char16_t, float>>{
             {u'A', 5}, {u'\u00e9', 7}, {u'\u4e2d', 11}, {u'B', 3}, {u'\u00ea', 3}, {0, 3}, {127, 3}}) {
        EXPECT_EQ(font.glyph(code).advance, advance) << int(code);
    }
    EXPECT_EQ(font.Width(u"A\u00e9B\u4e2d", 10), 26);
}

TEST_F(StandardUi, OnlyTheTopModalCanvasTakesInput) {
    int lowerEvents = 0;
    Canvas lower;
    AddButton(lower, Fill(), "lower", "", [&] { ++lowerEvents; });
    lower.onBack.Subscribe([&] { ++lowerEvents; });
    lower.SetActive(true);

    auto upper = std::make_unique<Canvas>();
    // The handler destroys the canvas that holds its own button while the click is still being
    // served.
    AddButton(*upper, Centred({100, 100}), "upper", "", [&] { upper.reset(); });
    upper->SetActive(true);
    Step();
    EXPECT_FALSE(Shown("lower"));
    input::QueuePress(0, {5, 5});
    Step();
    EXPECT_TRUE(input::Touches().empty());
    input::QueueRelease(0, {5, 5});
    PressBack();
    Drag({360, 540}, {5, 5});
    ASSERT_TRUE(upper);

    TapButton("upper");
    EXPECT_FALSE(upper);
    EXPECT_EQ(lowerEvents, 0);
    TapButton("lower");
    PressBack();
    // One event from the tap and one from the back key, both after the upper canvas has gone.
    EXPECT_EQ(lowerEvents, 2);

    lower.SetActive(false);
    input::QueuePress(0, {5, 5});
    Step();
    EXPECT_FALSE(input::Touches().empty());
}

TEST_F(StandardUi, DraggingScrollsClipsAndDoesNotClick) {
    int clicks = 0;
    Canvas canvas;
    auto& area = canvas.Add<ScrollArea>(Centred({400, 400}));
    area.SetContentHeight(600);
    area.content().Add<Button>(TopStrip(0, 500), "first", kWhite).onClick.Subscribe([&] { ++clicks; });
    area.content().Add<Button>(TopStrip(500, 100), "last", Color(1, 0, 0));
    canvas.SetActive(true);
    Step();
    // The area spans y from 340 to 740. The last button lies 500 below its top, at 140 to 240, and
    // is clipped.
    EXPECT_FALSE(Shown("last"));
    EXPECT_NE(PixelAt(Screenshot(), {360, 190}), Color(1, 0, 0));

    Drag({360, 360}, {360, 720});
    // The drag covers 360, but the content is only 600 - 400 = 200 higher than the area.
    EXPECT_EQ(area.offset(), 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Shown("last")->pixels, (Rect{160, 340, 400, 100}));
    EXPECT_EQ(PixelAt(Screenshot(), {360, 390}), Color(1, 0, 0));
    TapButton("first");
    EXPECT_EQ(clicks, 1);
}

}  // namespace

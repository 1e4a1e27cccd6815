/*
 * Checks where text lands, how it wraps and how its sprites are reused, by measuring the sprites'
 * rectangles on the sample stage. The expected numbers come from the sample font, where a glyph
 * starts 1 into its advance of 10, is 8 wide, and covers 5 to 25 below the top of the line.
 * Changes to a control are followed by a step before they are measured.
 */
#include "toolkit_test.h"

namespace {

using Nui::Alignment;
using Nui::HorizontalAnchor;
using testing::ElementsAre;
using Text = ToolkitTest;

// Blank children are left out, so a line control without text does not count as a line. The cast
// relies on the children being NuiText.
std::string Lines(const NuiMultilineText* text) {
    std::string joined;
    for (const NuiBaseControl* child : text->children()) {
        const std::string& line = static_cast<const NuiText*>(child)->text();
        if (!line.empty()) joined += "[" + line + "]";
    }
    return joined;
}

TEST_F(Text, HangsFromItsPositionByItsAnchor) {
    auto* left = ui.Text({.text = "ab", .anchor = HorizontalAnchor::Left, .spacing = 2});
    auto* right =
        ui.Text({.at = {100, 50}, .text = "ab", .scale = {2, 3}, .anchor = HorizontalAnchor::Right});
    auto* upwards = ui.Text({.text = "abcd", .rotation = 90});
    Step();
    // Two advances and one spacing make 10 + 2 + 10 = 22.
    EXPECT_EQ(left->Width(), 22);
    EXPECT_EQ(NuiText::IndexPositionX("ab", 1, *font->fontSheet(), 1, 2), 12);
    EXPECT_THAT(Bounds(left), IsRect(1, -25, 20, 20));
    // The text is 2 * 10 * 2 = 40 wide and ends at 100, so it starts at 60 and its first glyph at
    // 60 + 1 * 2 = 62. Downwards, 50 - 25 * 3 = -25.
    EXPECT_THAT(Bounds(right), IsRect(62, -25, 36, 60));
    // Centred, the glyphs run from -19 to 19; the quarter turn makes that the height.
    EXPECT_THAT(Bounds(upwards), IsRect(5, -19, 20, 38));
}

TEST_F(Text, ReusesItsSpritesAndMakesNoneWhileHidden) {
    auto* text = ui.Text({.text = "abcd", .anchor = HorizontalAnchor::Left, .hidden = true});
    Step();
    EXPECT_TRUE(text->sprites().empty());
    text->SetHidden(false);
    Step();
    const std::vector<SPRITE*> sprites = text->sprites();
    text->SetText("aéb");
    Step();
    EXPECT_EQ(text->sprites(), sprites);
    // The accented letter is not in the font, yet it takes one sprite and one advance: the b
    // starts at 20 + 1 and ends at 29, so the width is 28.
    EXPECT_THAT(Bounds(text), IsRect(1, -25, 28, 25));
    EXPECT_EQ(sprites[2]->uvs()[0], font->fontSheet()->GetChar('b')->uvMin);
}

TEST_F(Text, WrapsGreedilyCountingTheTrailingBlank) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"ab cd", 60, "[ab cd]"},
        {"ab cd", 59, "[ab][cd]"},
        {"   ", 100, ""},
        {"", 100, ""},
        {"abcdefgh i j", 40, "[abcdefgh][i j]"},
        {"  a  b", 100, "[a   b]"},
        {"ab\n\ncd ef", 70, "[ab][cd][ef]"},
    };
    // One control serves all the cases, so lines left over from an earlier text would show up in a
    // later one.
    auto* flowing = ui.FlowingText({});
    for (const auto& [text, width, lines] : cases) {
        flowing->SetText(text);
        flowing->SetWidth(width);
        Step();
        EXPECT_EQ(Lines(flowing), lines) << text;
    }
}

TEST_F(Text, WrapsAgainWhenItsScaleChangesAndRefusesNoWidth) {
    auto* flowing = ui.FlowingText({.text = "ab cd", .width = 60});
    Step();
    // The zero is refused and the width stays 60. At scale 2 "ab" with its blank needs exactly 60,
    // so each word gets its own line.
    flowing->SetWidth(0);
    flowing->SetScale(2);
    Step();
    EXPECT_EQ(Lines(flowing), "[ab][cd]");
    EXPECT_EQ(flowing->width(), 60);
    flowing->SetHidden(true);
    Step();
    EXPECT_FALSE(font->spriteBatch().drawer().enabled());
}

TEST_F(Text, LinesAreAlignedWithinTheWidest) {
    auto* block = NuiMultilineText::Create("block", font, "ab\nabcdef\nab", {0, 0}, 1, engine::kWhite, 0);
    block->SetHorizontalAnchor(HorizontalAnchor::Left);
    block->SetLineSpacingScale(1.5f);
    const struct {
        Alignment alignment;
        float x;
        float firstWidth;
    } cases[] = {{Alignment::FlushLeft, 1, 18},
                 {Alignment::Centered, 21, 18},
                 {Alignment::FlushRight, 41, 18},
                 {Alignment::Justified, 1, 38}};
    for (const auto& [alignment, x, firstWidth] : cases) {
        block->SetAlignment(alignment);
        Step();
        ASSERT_EQ(block->children().size(), 3u);
        EXPECT_THAT(Bounds(block->children()[0]), IsRect(x, -25, firstWidth, 20));
        // Lines are 40 * 1.5 = 60 apart, so the third lies at -120 - 25 = -145. Its width stays 18
        // even when justified.
        EXPECT_THAT(Bounds(block->children()[2]), IsRect(x, -145, 18, 20));
    }
}

TEST_F(Text, AFlowingShadowStaysBehindALabelMadeAfterIt) {
    ui.FlowingText({.text = "a", .depth = 1});
    ui.Text({.text = "a", .depth = 2});
    Step();
    const auto& vertices = font->spriteBatch().drawer().mesh().positions;
    ASSERT_EQ(vertices.size(), 8u);
    // Each glyph has four vertices, so 0 and 4 are the first corners of the two glyphs. The lower
    // depth must come first in the mesh.
    EXPECT_THAT((std::array{vertices[0].z, vertices[4].z}), ElementsAre(1, 2));
}

}  // namespace

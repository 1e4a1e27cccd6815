/*
 * Checks how atlases, font sheets and object lists are read and searched, and how faulty
 * descriptions are reported. The parsers are fed text directly, while the asset tests first
 * register a material and a description under one name and then load by that name. A bad
 * description must leave the asset without its atlas or font and log one error that names it.
 */
#include "toolkit/assets/composite_texture.h"
#include "toolkit/assets/object_list_asset.h"
#include "toolkit_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Assets = ToolkitTest;

// "b.png" stands before "a.png", so an index that followed the alphabet would give the wrong
// frame.
constexpr const char* kAtlas =
    R"({"frames": {"b.png": {"frame": {"x": 0, "y": 0, "w": 512, "h": 256}, "trimmed": true},
    "a.png": {"frame": {"x": 1024, "y": 512, "w": 1024, "h": 512}}}, "meta": {"size": {"w": 2048, "h": 1024}, "scale": "1"}})";

void RegisterTexture(const std::string& name, std::string description) {
    engine::resources::Register(std::make_shared<engine::Material>(nullptr, engine::Blend::Alpha, name));
    engine::resources::Register(std::make_shared<engine::TextAsset>(name, std::move(description)));
}

TEST(TextureAtlas, KeepsFileOrderAndFlipsTheVerticalAxis) {
    const TextureAtlas atlas(kAtlas);
    EXPECT_EQ(atlas.GetSubTexture(0), atlas.GetSubTexture("b.png"));
    // The file counts y down from the top and v counts up: the frame covers the top 256 of 1024
    // rows, so v runs from 1 - 0.25 = 0.75 to 1, and u from 0 to 512 / 2048 = 0.25.
    EXPECT_EQ(atlas.GetSubTexture(0)->uvMin, Vec2(0, 0.75f));
    EXPECT_EQ(atlas.GetSubTexture(0)->uvMax, Vec2(0.25f, 1));
    EXPECT_TRUE(atlas.GetSubTexture(0)->trimmed);
    EXPECT_EQ(atlas.GetSubTexture("a.png")->uvMin, Vec2(0.5f, 0));
    // Names must match in case, and an index outside 0 to 1 gives null.
    EXPECT_EQ(atlas.GetSubTexture("A.png"), nullptr);
    EXPECT_EQ(atlas.GetSubTexture(-1), nullptr);
    EXPECT_EQ(atlas.GetSubTexture(2), nullptr);
}

TEST(FontSheet, ReadsGlyphsAndFallsBackOnTheSpace) {
    // Some members come twice and the later one counts, as with the line height of 7 and then 9. A
    // value ends at a space even inside quotes, so the face is "Two".
    const FontSheet font(
        "info face=\"Two Words\" bold=2 charset=\r\n  common  lineHeight=7 scaleW=256 scaleH=256 "
        "lineHeight=+9\r\n\n"
        "char id=65 xadvance=1\nchar id=32 xadvance=5\nchar\tid=66\nkerning first=x\n"
        "char id=65 x=10 y=20 width=30 height=40 yoffset=-3\nchar id=8217 xadvance=4");
    EXPECT_EQ(font.info().face, "Two");
    EXPECT_TRUE(font.info().bold);
    EXPECT_EQ(font.common().lineHeight, 9);
    // u is 10 / 256, and v is 1 - (20 + 40) / 256 = 0.765625, the glyph's lower edge.
    EXPECT_EQ(font.GetChar('A')->uvMin, Vec2(0.0390625f, 0.765625f));
    EXPECT_EQ(font.GetChar('A')->uvMax, Vec2(0.15625f, 0.921875f));
    EXPECT_EQ(font.GetChar('A')->yoffset, -3);
    EXPECT_EQ(font.defaultChar()->xadvance, 1);
    // The line for 66 has a tab after "char" and is not taken as a glyph, so B falls back on the
    // space.
    EXPECT_EQ(font.GetChar('B')->id, ' ');
    EXPECT_EQ(font.GetChar(0x263A)->id, ' ');
    // The character takes three bytes in UTF-8 but is looked up as the single code point 8217,
    // with its advance of 4.
    EXPECT_EQ(NuiText::TextWidth("’", font, 1, 0), 4);
    EXPECT_EQ(FontSheet("").GetChar('A'), nullptr);
}

TEST_F(Assets, AnInvalidDescriptionIsAnErrorThatNamesTheFile) {
    int number = 0;
    // A new name for each description keeps the registrations apart and lets the error be matched
    // to its own file.
    const auto registered = [&](const char* description) {
        const std::string name = "broken" + std::to_string(++number);
        RegisterTexture(name, description);
        return name;
    };
    for (const char* text : {"{", "[]", R"({"frames": {}})", R"({"meta": {}})",
                             R"({"frames": {"a": {"frame": {"x": "q"}}}, "meta": {}})",
                             R"({"frames": {}, "meta": {"size": {"w": 4e21}}})",
                             R"({"frames": {"a": {"frame": {"y": -3e9}}}, "meta": {}})"}) {
        const std::string name = registered(text);
        // Load returns an asset even for a bad description, and only the atlas inside it is null.
        EXPECT_EQ(TextureAtlasAsset::Load(name)->theTextureAtlas(), nullptr) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name))) << text;
    }
    // The numbers are just too large for 16 bits, too large for a signed 16-bit value and just too
    // large for a byte; the last has a letter after its digits.
    for (const char* text :
         {"char id=65536", "char id=1 x=40000", "char page=256", "common lineHeight=12x"}) {
        const std::string name = registered(text);
        EXPECT_EQ(FontSheetAsset::Load(name)->theFontSheet(), nullptr) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name))) << text;
    }
    TextureAtlasAsset::Load("absent");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent")));
}

TEST_F(Assets, ACompositeAssetPrefersItsLanguageAndLetsGoWhenDisabled) {
    // The plain description has no frames and the English one has two, so the count below tells
    // which was read.
    RegisterTexture("signs", R"({"frames": {}, "meta": {}})");
    engine::resources::Register(std::make_shared<engine::TextAsset>("signs-English", kAtlas));
    NuiTextureAtlasAsset asset;
    asset.m_LoadFromResources = true;
    asset.m_MaterialResource = asset.m_TextAssetResource = "signs";
    asset.OnEnable();
    ASSERT_NE(asset.textureAtlas(), nullptr);
    EXPECT_EQ(asset.textureAtlas()->GetNumSubTextures(), 2);
    asset.OnDisable();
    EXPECT_EQ(asset.textureAtlas(), nullptr);
    EXPECT_EQ(asset.m_Material, nullptr);
}

TEST(ObjectListAsset, FindsTheFirstOfANameWhateverTheCase) {
    const auto first = std::make_shared<StringAsset>("Tap");
    const ObjectListAsset list({nullptr, first, std::make_shared<engine::TextAsset>("tap", "")});
    EXPECT_EQ(list.GetObject<StringAsset>("TAP"), first);
    // The search stops at the first matching name, here a StringAsset, and gives null for the
    // wrong type without going on to the later TextAsset.
    EXPECT_EQ(list.GetObject<engine::TextAsset>("tap"), nullptr);
    EXPECT_EQ(list.GetObject("other"), nullptr);
}

}  // namespace

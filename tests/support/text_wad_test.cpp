#include "support/text_wad.h"

#include <fmt/core.h>

#include "engine/text.h"
#include "harness/engine_test.h"

namespace {

using TextWadTest = EngineTest;

// Parts are written with '|' between them, and a text's checksum is its length.
std::optional<TextWad::Entries> Parse(std::string_view parts) {
    return TextWad::ParseWad(engine::ReplaceAll(parts, "|", TextWad::DefaultSeparator),
                             TextWad::DefaultSeparator,
                             [](std::string_view text) { return static_cast<std::uint32_t>(text.size()); });
}

TEST(Checksum, SumsUtf16UnitsByPosition) {
    EXPECT_EQ(TextWad::Checksum("abc", 1, 0, 0, 1), 299u);
    EXPECT_EQ(TextWad::Checksum("abc", 2, 10, 3, 5), 1855u);
    EXPECT_EQ(TextWad::Checksum("", 2, 10, 3, 5), 0u);
    EXPECT_EQ(TextWad::Checksum("\U0001F600", 1, 0, 0, 1), 2u + 0xDE00);
}

// Texts longer than the index's modulus, in ASCII, with a letter beyond it, and with units above the
// character modulus, as bundles already made were summed; and texts longer than a block of the ASCII test,
// with a letter beyond ASCII past the first block, and with ASCII letters left over after the blocks.
TEST(Checksum, TheDefaultSumsOfLongTextsStayAsTheyWere) {
    std::string units;
    for (int i = 0; i < 200; ++i) units += "\uFFFF\uFFEF";
    const std::pair<std::string, std::uint32_t> sums[] = {
        {std::string(300, 'a'), 1937987288u},
        {"\u00E9" + std::string(300, 'z'), 2441674157u},
        {units, 986475128u},
        {std::string(5000, 'a') + "\u00E9", 2070353769u},
        {std::string(4099, 'b') + "y", 460101582u},
    };
    for (const auto& [text, sum] : sums)
        EXPECT_EQ(TextWad::DefaultChecksumFunc(text), sum) << text.substr(0, 3);
}

// A text of megabytes, summed in pieces on several threads, against the sum reckoned a unit at a time: each
// unit, reduced by the character modulus, plus the index's modulus, times its place in its run plus the
// character modulus.
TEST(Checksum, ALongTextSumsAsItsUnitsOneByOne) {
    std::string text;
    for (std::uint32_t i = 0; text.size() < (9 << 20) + 17; ++i)
        text += static_cast<char>(' ' + i * 7919 % 95);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
        sum += (unit % 65521 + 251) * (static_cast<std::uint32_t>(i % 251) + 65521);
    }
    EXPECT_EQ(TextWad::DefaultChecksumFunc(text),
              (static_cast<std::uint32_t>(text.size()) * 7919 + sum) * 40503);
}

TEST_F(TextWadTest, ReadsCountedEntriesAndIgnoresEmptyPartsAndTheRest) {
    const TextWad::Entries expected = {{"version", "7"}, {"count", "2"}, {"a", "x\ty\n"}, {"b", "z"}};
    EXPECT_EQ(Parse("|7| +2 |a|x\ty\n|4||b|z|1|left over"), expected);
    EXPECT_EQ(Parse("7|0")->size(), 2u);
}

TEST_F(TextWadTest, TheDefaultChecksumRejectsSwappedLettersSilently) {
    const auto wad = [](const std::string& text) {
        return "1\n####\n1\n####\na\n####\n" + text + "\n####\n" +
               std::to_string(TextWad::DefaultChecksumFunc("form"));
    };
    EXPECT_TRUE(TextWad::ParseWad(wad("form")));
    EXPECT_FALSE(TextWad::ParseWad(wad("from")));
}

// A bundle of megabytes is read in place: its entries are views into the container that it keeps.
TEST_F(TextWadTest, AContainerReadInPlaceKeepsItsTextsUncopied) {
    std::string text;
    while (text.size() < 3 << 20) text += "line of a long table\n";
    const auto wad = [&text](std::string_view entry) {
        return fmt::format("1{0}1{0}a{0}{1}{0}{2}", TextWad::DefaultSeparator, entry,
                           TextWad::DefaultChecksumFunc(text));
    };
    const auto read = TextWad::ReadWadInPlace(wad(text));
    ASSERT_TRUE(read);
    const std::string_view entry = read->entries.at("a");
    EXPECT_EQ(entry, text);
    EXPECT_EQ(read->container->find(text), static_cast<std::size_t>(entry.data() - read->container->data()));
    EXPECT_EQ(read->entries.at("version"), "1");
    std::string changed = text;
    std::swap(changed[changed.size() / 2], changed[changed.size() / 2 + 1]);
    EXPECT_FALSE(TextWad::ReadWadInPlace(wad(changed)));
}

TEST_F(TextWadTest, MalformedContainersAreRejectedWithOneError) {
    for (const char* parts : {"", "7", "7|two", "7|-5", "7|2147483647|a|x|1", "7|1|a|x", "7|1|a|x|1x",
                              "7|1|a|x|4294967297", "7|2|a|x|1|a|y|1", "7|1|version|x|1", "7\r\n####\r\n0"}) {
        EXPECT_FALSE(Parse(parts)) << parts;
        EXPECT_EQ(TakeErrors().size(), 1u) << parts;
    }
}

}  // namespace

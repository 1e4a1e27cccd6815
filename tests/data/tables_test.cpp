/*
 * Checks how tab-separated texts are read: splitting them into lines, configuration keys and their
 * values, the ranges those values must keep to, and messages by language. ConfigHandler and
 * TextHandler hold what was last loaded, so each test loads a text first and then queries it by
 * key. Rows that are refused are reported, and TakeErrors collects the reports.
 */
#include "data/config_handler.h"
#include "data/config_ranges.h"
#include "data/data_test.h"
#include "data/text_handler.h"
#include "data/text_utils.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tables = DataTest;

TEST_F(Tables, LinesEndAtAnyTerminatorAndRequiredPrefixesOverrideIgnoredOnes) {
    // A carriage return followed by a newline ends one line, not two, while two newlines leave an
    // empty line between them. The terminator at the very end adds no empty line.
    EXPECT_THAT(TextUtils::Lines("a\r\nb\n\nc\rd\n"), ElementsAre("a", "b", "", "c", "d"));
    EXPECT_THAT(TextUtils::Lines(""), IsEmpty());

    TextUtils::LineFilter filter;
    filter.m_StartsWith.m_Ignore = std::vector<std::string>{"#"};
    EXPECT_THAT(TextUtils::Lines("#1\nx\n#2", filter), ElementsAre("x"));
    // The ignored prefix is still set here, so these lines come back only because the required one
    // wins.
    filter.m_StartsWith.m_Require = std::vector<std::string>{"#"};
    EXPECT_THAT(TextUtils::Lines("#1\nx\n#2", filter), ElementsAre("#1", "#2"));
}

TEST_F(Tables, ConfigurationReadsWholeNumbersOnlyAndIgnoresTheKeysCase) {
    // The empty field between the two tabs is skipped and the spaces are trimmed, so 250 is value
    // 0 of Coins and 7 is value 1.
    ConfigHandler::Init("Coins\t\t 250 \t7\n//Hidden\t1\nBare\nDebt\t-3\nRatio\t1.5\nUnits\t12s\n");
    const std::pair<const char*, int> cases[] = {
        {"cOINS", 250}, {"debt", -3}, {"ratio", 0}, {"units", 0}, {"absent", 0}};
    for (const auto& [key, value] : cases) EXPECT_EQ(ConfigHandler::GetInt(key), value) << key;
    EXPECT_EQ(ConfigHandler::GetInt("coins", 1), 7);
    EXPECT_EQ(ConfigHandler::GetString("coins", 2), "");
    EXPECT_EQ(ConfigHandler::GetFloat("ratio"), 1.5f);
    // A key with no value is not stored at all.
    EXPECT_FALSE(ConfigHandler::KeyExists("bare"));
    EXPECT_FALSE(ConfigHandler::KeyExists("//hidden"));
}

TEST_F(Tables, ARepeatedConfigurationKeyIsReportedAndTheRestLoads) {
    // Loaded only to show that the next Init replaces the whole configuration.
    ConfigHandler::Init("old\t1\n");
    ConfigHandler::Init("a\t1\nA\t2\nb\t3\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 2")));
    EXPECT_EQ(ConfigHandler::GetInt("a"), 1);
    EXPECT_EQ(ConfigHandler::GetInt("b"), 3);
    EXPECT_FALSE(ConfigHandler::KeyExists("old"));
}

TEST_F(Tables, AValueThatIsNotAWholeNumberInItsRangeKeepsTheFallbacksAndIsReported) {
    const ConfigHandler::Range ranges[] = {{"CostPerReveal", 0, 100}, {"Spare", 1, 5}};
    // Both ends of the range are allowed. The text 1.5e1 equals 15 as a number but is not written
    // as a whole one, so it is refused, and only the error count tells its 15 from an accepted
    // value.
    const std::pair<const char*, int> cases[] = {
        {"-100000", 15}, {" 2147483647 ", 15}, {"101", 15}, {"100", 100}, {"0", 0},         {"abc", 15},
        {"1.5e1", 15},   {"99999999999", 15},  {"", 15},    {"+7", 7},    {"12 coins", 15},
    };
    for (const auto& [value, kept] : cases) {
        SCOPED_TRACE(value);
        ConfigHandler::InitWithinRanges(fmt::format("costperreveal\t{}\nSpare\t9\nOther\t-5\n", value),
                                        "CostPerReveal\t15\t3\nOther\t1\n", ranges);
        EXPECT_EQ(ConfigHandler::GetInt("CostPerReveal"), kept);
        // The fallback row has a second value, 3, and the loaded row has none. Reading 3 or 0
        // therefore shows which row was kept, and that the two are not mixed.
        EXPECT_EQ(ConfigHandler::GetInt("CostPerReveal", 1), kept == 15 ? 3 : 0) << "the row is kept whole";
        // Nine is outside 1 to 5 and there is no fallback row, so the key is absent. Other has no
        // range, so its -5 stands.
        EXPECT_FALSE(ConfigHandler::KeyExists("Spare"));
        EXPECT_EQ(ConfigHandler::GetInt("Other"), -5);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("CostPerReveal")).Times(kept == 15 ? 1 : 0));
    }
}

TEST_F(Tables, TheRangesRefuseOnlyWhatWouldBreakPlay) {
    const std::pair<const char*, bool> cases[] = {
        {"InitialCoins\t20000", true},
        {"InitialCoins\t1000000000", true},
        {"MaxRegenTokens\t150", true},
        {"day5tokenrewards\t5000", true},
        {"CoinsExtra\t1000", true},
        {"InitialOpenedPuzzles\t20", true},
        {"SpecialOffer1DaysBetween\t2000000000", true},
        {"CostPerReveal\t-1", false},
        {"TimeToNewToken1\t0", false},
        {"TimeToNewToken1\t86401", false},
        {"InitialCoins\t1000000001", false},
        {"MaxRegenTokens\t30000", false},
        {"SpecialOffer1TimeOnOffer\t40000000", false},
        {"AllowWendrake\t2", false},
    };
    for (const auto& [row, accepted] : cases) {
        SCOPED_TRACE(row);
        const std::string key = std::string(row).substr(0, std::string_view(row).find('\t'));
        // The fallback is 7, a value that none of the rows uses, so finding it means that the row
        // was refused.
        ConfigHandler::InitWithinRanges(row, key + "\t7", ConfigRanges());
        EXPECT_EQ(ConfigHandler::GetString(key) == "7", !accepted);
        EXPECT_EQ(TakeErrors().size(), accepted ? 0u : 1u);
    }
}

// One row stands before the headings, and the count of 2 in the heading row leaves IGNORED out of
// the languages. YESMESS repeats a key in another case, and the last key lacks the Mess ending.
constexpr const char* twoLanguages =
    "earlyMess\tEarly\tTôt\n"
    "langageheadingsMess\tENGLISH\tFRENCH\t2\tIGNORED\n"
    "yesMess\tYes\tOui\n"
    "YESMESS\tAye\tSi\n"
    "title\tNot a message\tNon\n";

TEST_F(Tables, TextsComeFromTheLanguagesColumnAndTheFirstRowWins) {
    TextHandler::SetUpTextFile(twoLanguages, "FRENCH");
    EXPECT_EQ(TextHandler::GetString("YesMess"), "Oui");
    // This row is read before the headings have told which column is French, so it gives the first
    // one.
    EXPECT_EQ(TextHandler::GetString("earlyMess"), "Early");
    EXPECT_EQ(TextHandler::NumberOfLanguages, 2);

    TextHandler::SetUpTextFile(twoLanguages, "IGNORED");
    EXPECT_EQ(TextHandler::GetString("yesmess"), "Yes");
}

TEST_F(Tables, AMissingTextIsAnErrorUnlessItIsProbedFor) {
    TextHandler::SetUpTextFile(twoLanguages, "ENGLISH");
    // GetToken probes quietly with a null result, whereas GetString reports the missing key and
    // returns a visible placeholder.
    EXPECT_EQ(TextHandler::GetToken("title"), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(TextHandler::GetString("title"), "@@@@");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("title")));
}

TEST_F(Tables, AnUntranslatedRowFallsBackOnTheFirstLanguage) {
    TextHandler::SetUpTextFile(std::string(twoLanguages) + "noMess\tNo\n", "FRENCH");
    // The report is already there before the text is asked for, so it comes from loading.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("noMess")));
    EXPECT_EQ(TextHandler::GetString("noMess"), "No");
}

}  // namespace

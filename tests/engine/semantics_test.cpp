/*
 * Pins the engine's helpers to exact results at the edges of their input: malformed text, values
 * just past a limit, leap years, broken encodings and oversized documents. Most tests are tables
 * of input and result that print the input when a row fails; an empty optional in a table stands
 * for a refusal. The random generator and the settings belong to the whole process, so the seed
 * and the overrides set here outlast their tests.
 */
#include <gmock/gmock.h>

#include <limits>
#include <tuple>

#include "engine/date_time.h"
#include "engine/event.h"
#include "engine/json.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/text.h"

using namespace engine;
using testing::ElementsAre;

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    // Blanks around the number and one sign are allowed, otherwise only decimal digits.
    // -2147483648 still fits an int, while 2147483648 is one too many and gives an empty optional
    // instead of wrapping.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" +12 ", 12},      {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"12x", {}},
        {"", {}},           {"+-1", {}},
        {"1 2", {}},        {"\t-0\n", 0},
        {"0x10", {}},       {"1e3", {}},
        {"1.0", {}},        {"--1", {}},
        {"+", {}}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;

    EXPECT_EQ(ParseInt64(" 9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    // A comma is no decimal point, and 1e999 is beyond a double and refused instead of becoming
    // infinity. The accepted values are exact in binary, so EXPECT_EQ will do.
    const std::pair<const char*, std::optional<double>> decimals[] = {
        {" -0.25 ", -0.25}, {"1e3", 1000}, {"+.5", 0.5}, {"1,5", {}}, {"1.5x", {}}, {"1e999", {}}, {"", {}}};
    for (const auto& [text, value] : decimals) EXPECT_EQ(ParseDouble(text), value) << text;
}

TEST(Text, SplitsFieldsAndLines) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split(",a,,b,", ',', Empties::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines("a\r\nb\rc\n\nd\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Split(",,", ',', Empties::Drop), ElementsAre());
    // \n ends a, the lone \r ends an empty line, the next \r ends b, and \r\n counts as one ending
    // for the last empty line.
    EXPECT_THAT(SplitLines("a\n\rb\r\r\n"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitLines(""), ElementsAre());
}

TEST(Text, ReplacesEveryOccurrenceWithoutRescanning) {
    // The search goes on behind each match: in aaa the match at 0 gives b and the single a left
    // over stays, hence ba. An empty search text matches nothing.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"a-b-c", "-", "--", "a--b--c"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""}};
    for (const auto& [text, from, to, result] : cases) EXPECT_EQ(ReplaceAll(text, from, to), result) << text;
}

TEST(Text, CountsUtf16UnitsAndSurvivesBrokenUtf8) {
    EXPECT_EQ(Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(FromUtf16(ToUtf16("\xF0\x9F\x98\x80!")), "\xF0\x9F\x98\x80!");
    // The literal is cut in two because a hex escape takes in every hex digit that follows, and b
    // is one.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(ToUtf16("a\xE2\x82"), u"a\uFFFD");
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(FromUtf16(u"a\xD800"), "a\xEF\xBF\xBD");
}

TEST(Text, FillsPatternsFromData) {
    const std::string arguments[] = {"7", "cats"};
    // The zeros pad 7 to 07, and doubled braces stand for single ones. {2} has no argument and the
    // last brace no partner, so both stay as written.
    EXPECT_EQ(FillPattern("{0:00} {1} {{0}} {2} {", arguments), "07 cats {0} {2} {");
    const std::string wide[] = {"-5", "123"};
    EXPECT_EQ(FillPattern("{0:000}|{1:00}|{0}", wide), "-005|123|-5");
}

TEST(Text, SortsAsADictionaryDoes) {
    std::vector<std::string> words = {"b", "Apple", "_x", "apple", "9"};
    std::ranges::sort(words, DictionaryLess);
    // Case only breaks ties, small letter first; by byte value Apple would come before both _x and
    // apple.
    EXPECT_THAT(words, ElementsAre("_x", "9", "apple", "Apple", "b"));
}

// Outside the test, so that the compiler cannot see the argument.
[[gnu::noinline]] bool GrowsByOne(int value) {
    // The test expects false for INT32_MAX, so the sum must wrap to INT32_MIN. Standard C++ leaves
    // signed overflow undefined, so this depends on how the build treats it.
    return value + 1 > value;
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // What counts is the value without its fraction, so 2147483647.9 is still INT32_MAX. Whatever
    // lies outside, infinities and NaN included, gives INT32_MIN, where a plain cast would be
    // undefined.
    const std::pair<double, int> truncations[] = {{-1.9, -1},
                                                  {0.99f, 0},
                                                  {2147483647.9, INT32_MAX},
                                                  {-2147483648.9, INT32_MIN},
                                                  {2147483648.0, INT32_MIN},
                                                  {-2147483649.0, INT32_MIN},
                                                  {kInfinity, INT32_MIN},
                                                  {-kInfinity, INT32_MIN},
                                                  {std::nan(""), INT32_MIN}};
    for (const auto& [value, result] : truncations) EXPECT_EQ(ToInt(value), result) << value;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const std::pair<double, int> roundings[] = {{2.5, 2},  {3.5, 4}, {-2.5, -2},
                                                {-0.5, 0}, {0.5, 0}, {2.51, 3}};
    for (const auto& [value, result] : roundings) EXPECT_EQ(RoundToInt(value), result) << value;
    EXPECT_FALSE(GrowsByOne(INT32_MAX));
}

TEST(Dates, KnowTheCalendar) {
    const DateTime time(2028, 2, 29, 9, 7, 3);
    EXPECT_EQ(time.dayOfYear(), 60);
    EXPECT_EQ(time.weekdayFromSunday(), 2);
    EXPECT_EQ(time.Format("ddd d MMMM yy, HH:mm:ss.fff"), "Tue 29 February 28, 09:07:03.000");
    EXPECT_EQ(time.AddMonths(12), DateTime(2029, 2, 28, 9, 7, 3));
    // Ticks are 100 nanoseconds counted from 1 January of year 1: 719162 days of 864000000000
    // ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2023, 1, 1, 23, 59, 59).serialDay(), 44927);
    EXPECT_EQ(DateTime::Parse("2028-02-29 09:07:03"), time);
    for (const char* bad : {"2027-02-29 00:00:00", "2027-01-01", "2027-01-01 00:00:00x", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }

    const DateTime sunday = DateTime(2027, 3, 14, 23, 59, 59);
    EXPECT_EQ(sunday.weekdayFromSunday(), 0);
    EXPECT_EQ(sunday.weekdayFromMonday(), 6);
    EXPECT_EQ(DateTime(2027, 1, 1).dayOfYear(), 1);
    EXPECT_EQ(DateTime(2028, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(1, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime::FromSerialDay(0), DateTime(1899, 12, 30));
    EXPECT_EQ(DateTime::FromSerialDay(sunday.serialDay()), sunday.date());
    const DateTime morning = DateTime(2024, 3, 5, 9, 7, 3).AddSeconds(0.0456);
    EXPECT_EQ(morning.Format("HH:mm:ss.fff dd/MM/yy"), "09:07:03.045 05/03/24");
    EXPECT_EQ(morning.Format("dd/MM/yyyy HH:mm:ss"), "05/03/2024 09:07:03");
    // The span is minus 1 day, 1 minute and 30 seconds. The parts carry the sign, and the days are
    // cut towards zero, not lowered to -2.
    const TimeSpan back = DateTime(2027, 1, 1) - DateTime(2027, 1, 2, 0, 1, 30);
    EXPECT_EQ(std::tuple(back.days(), back.hours(), back.minutes(), back.seconds()),
              std::tuple(-1, 0, -1, -30));
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
    // Seeding inside makes both calls start the same sequence. The upper bound is excluded, so the
    // numbers are -1, 0 or 1.
    const auto draw = [] {
        SeedRandom(5);
        std::vector<int> numbers(200);
        for (int& number : numbers) number = RandomInt(-1, 2);
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(numbers, draw());
    EXPECT_EQ(std::ranges::min(numbers), -1);
    EXPECT_EQ(std::ranges::max(numbers), 1);
    EXPECT_EQ(RandomInt(4, 4), 4);
    EXPECT_EQ(RandomInt(4, -3), 4);
    for (int i = 0; i < 100; ++i) {
        const float value = RandomFloat(-2, 3);
        EXPECT_TRUE(value >= -2 && value <= 3) << value;
        // The width of this range, 4294967295, does not fit an int, so the draw must not compute
        // it as one.
        EXPECT_NE(RandomInt(INT32_MIN, INT32_MAX), INT32_MAX);
    }
}

TEST(Events, ARaiseServesTheHandlersThatWereThereWhenItBegan) {
    Event<> event;
    std::string calls;
    Subscription second = 0;
    event.Subscribe([&] {
        calls += 'a';
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });
    // The first raise calls a and b, though a has just removed b and added c. The second calls a
    // and the first c, but not the c added meanwhile, which makes abac.
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "abac");
}

TEST(JsonText, RefusesAbsurdDepthButNotBracketsInStrings) {
    EXPECT_ANY_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // The string starts with an escaped quote. Taken for the end of the string, it would turn the
    // 500 brackets behind it into depth.
    EXPECT_NO_THROW(ParseJson("[\"\\\"" + std::string(500, '[') + "\"]"));
}

// Each document is just within the limits, and the same with one more byte, key, element or level is refused.
TEST(JsonText, RefusesTextOverItsLimitsOfSizeKeysElementsAndDepth) {
    const JsonLimits limits{.bytes = 40, .keys = 3, .elements = 3, .depth = 3};
    struct Case {
        std::string within, over;
    };
    // One row for each limit: 40 bytes against 41, then three keys, levels or elements against
    // four. Keys and elements are counted over the whole document. The colon, brackets and comma
    // inside strings must not count, and the blank in the empty array is no element.
    const Case cases[] = {
        {R"({"a": "0123456789012345678901234567890"})", R"({"a": "01234567890123456789012345678901"})"},
        {R"({"a": 1, "b": {"c": "d:e"}})", R"({"a": 1, "b": {"c": 2}, "d": 3})"},
        {R"([{"a": [1]}, "[[["])", R"([{"a": [[1]]}])"},
        {R"({"a": [[ ], "b,]"], "c": [ 1 ]})", R"({"a": [[ ], "b,]"], "c": [1, 2]})"},
    };
    for (const Case& text : cases) {
        EXPECT_NO_THROW(ParseJson(text.within, limits)) << text.within;
        EXPECT_THROW(ParseJson(text.over, limits), std::runtime_error) << text.over;
        EXPECT_THROW(ParseJson<OrderedJson>(text.over, limits), std::runtime_error) << text.over;
    }
}

TEST(JsonText, SortsWhatItReadsUnlessAskedKeepsTheOrderOfWhatItWritesAndWritesNulls) {
    // The second alpha replaces the value of the first, but in an OrderedJson it keeps the first
    // one's place.
    const std::string text = R"({"zeta": 1, "alpha": null, "mid": [1], "alpha": 2})";
    EXPECT_EQ(WriteJson(ParseJson(text)), R"({"alpha":2,"mid":[1],"zeta":1})");
    EXPECT_EQ(WriteJson(ParseJson<OrderedJson>(text)), R"({"zeta":1,"alpha":2,"mid":[1]})");
    EXPECT_EQ(WriteJson({{"b", OrNull(std::optional<int>())}, {"a", OrNull(std::optional<int>(2))}}),
              R"({"b":null,"a":2})");
    EXPECT_EQ(WriteJson(Json("a\xFF")), "\"a\xEF\xBF\xBD\"");

    std::vector<int> list = {7, 8, 9};
    int number = 5;
    std::optional<int> maybe = 3;
    const Json record = ParseJson(R"({"list": [4], "number": null, "maybe": null, "unknown": {"x": 1}})");
    // A list is replaced, not extended. A null empties an optional but leaves a plain number as it
    // was, and so does an absent member.
    ReadMember(record, "list", list);
    ReadMember(record, "number", number);
    ReadMember(record, "maybe", maybe);
    ReadMember(record, "absent", number);
    EXPECT_THAT(list, ElementsAre(4));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(maybe, std::nullopt);
    EXPECT_ANY_THROW(ReadMember(ParseJson(R"({"number": "5"})"), "number", number));
}

TEST(Settings, AnOverrideChangesSingleValuesOrNothing) {
    settings::Override(R"({"ads": {"key": "a", "on": true}})");
    settings::Override(R"({"ads": {"key": "b"}})");
    // The new key is valid by itself, but "yes" is no boolean, so the whole override is dropped
    // and key stays b.
    EXPECT_ANY_THROW(settings::Override(R"({"ads": {"key": "c", "on": "yes"}})"));
    EXPECT_EQ(settings::String("ads.key"), "b");
    EXPECT_TRUE(settings::Bool("ads.on"));
    EXPECT_EQ(settings::Int("ads.key.deeper", 3), 3);
}

#include <gmock/gmock.h>

#include <limits>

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
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" +12 ", 12}, {"-2147483648", INT32_MIN}, {"2147483648", {}}, {"12x", {}}, {"", {}}, {"+-1", {}},
        {"1 2", {}}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
}

TEST(Text, SplitsFieldsAndLines) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split(",a,,b,", ',', Empties::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines("a\r\nb\rc\n\nd\n"), ElementsAre("a", "b", "c", "", "d"));
}

TEST(Text, CountsUtf16UnitsAndSurvivesBrokenUtf8) {
    EXPECT_EQ(Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(FromUtf16(ToUtf16("\xF0\x9F\x98\x80!")), "\xF0\x9F\x98\x80!");
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(ToUtf16("a\xE2\x82"), u"a\uFFFD");
}

TEST(Text, FillsPatternsFromData) {
    const std::string arguments[] = {"7", "cats"};
    EXPECT_EQ(FillPattern("{0:00} {1} {{0}} {2} {", arguments), "07 cats {0} {2} {");
}

TEST(Text, SortsAsADictionaryDoes) {
    std::vector<std::string> words = {"b", "Apple", "_x", "apple", "9"};
    std::ranges::sort(words, DictionaryLess);
    EXPECT_THAT(words, ElementsAre("_x", "9", "apple", "Apple", "b"));
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(std::numeric_limits<float>::infinity()), INT32_MIN);
    EXPECT_EQ(ToInt(std::nan("")), INT32_MIN);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Dates, KnowTheCalendar) {
    const DateTime time(2028, 2, 29, 9, 7, 3);
    EXPECT_EQ(time.dayOfYear(), 60);
    EXPECT_EQ(time.weekdayFromSunday(), 2);
    EXPECT_EQ(time.Format("ddd d MMMM yy, HH:mm:ss.fff"), "Tue 29 February 28, 09:07:03.000");
    EXPECT_EQ(time.AddMonths(12), DateTime(2029, 2, 28, 9, 7, 3));
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2023, 1, 1, 23, 59, 59).serialDay(), 44927);
    EXPECT_EQ(DateTime::Parse("2028-02-29 09:07:03"), time);
    for (const char* bad : {"2027-02-29 00:00:00", "2027-01-01", "2027-01-01 00:00:00x", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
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
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "abac");
}

TEST(JsonText, RefusesAbsurdDepthButNotBracketsInStrings) {
    EXPECT_ANY_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_NO_THROW(ParseJson("[\"\\\"" + std::string(500, '[') + "\"]"));
}

TEST(Settings, AnOverrideChangesSingleValuesOrNothing) {
    settings::Override(R"({"ads": {"key": "a", "on": true}})");
    settings::Override(R"({"ads": {"key": "b"}})");
    EXPECT_ANY_THROW(settings::Override(R"({"ads": {"key": "c", "on": "yes"}})"));
    EXPECT_EQ(settings::String("ads.key"), "b");
    EXPECT_TRUE(settings::Bool("ads.on"));
    EXPECT_EQ(settings::Int("ads.key.deeper", 3), 3);
}

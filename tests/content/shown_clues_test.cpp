#include <gmock/gmock.h>

#include "puzzlegen/clue_reports.h"

namespace {

using namespace puzzlegen;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

const std::map<std::string, std::string> clues = {{"HERD", "Group of cattle"}, {"HATS", "Caps"}};

// HERD across and HATS down share only their first square.
std::vector<DealtClue> Dealt(Family family = Family::Giant) {
    DataFile file;
    file.AddClues({4, "HERDA***T***S***"}, [](const std::string& answer) { return clues.at(answer); });
    std::vector<DealtClue> dealt;
    for (const ShownClue& shown : file.shown) dealt.push_back({family, shown});
    return dealt;
}

const Dictionary dictionary({"HERD", "HERB", "HATS", "CATS", "HERDS"});

TEST(ShownClues, AnEntryKeepsTheLettersThatCrossingWordsGiveAway) {
    EXPECT_THAT(Dealt(), ElementsAre(Field(&DealtClue::shown, Field(&ShownClue::crossings, "H...")),
                                     Field(&DealtClue::shown, Field(&ShownClue::crossings, "H..."))));
}

TEST(ShownClues, AnyWordThatFitsTheCrossedSquaresIsAnAlternativeUntilReviewed) {
    const std::vector<ShownClue> shown = {{"HERD", "Group of cattle", "HE.D", ""},
                                          {"HERD", "Group of cattle", ".E.B", ""},
                                          {"HERD", "Round up", "..RD", ""}};
    const Reviewed reviewed = {{{"HERD", "Group of cattle"}, {"HERB"}}, {{"HERD", "Round up"}, {"HERB"}}};
    const auto found = FindAmbiguities(shown, dictionary, {});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].clue, "Group of cattle");
    EXPECT_THAT(found[0].alternatives, ElementsAre("HERB"));
    EXPECT_THAT(FindAmbiguities(shown, dictionary, reviewed), IsEmpty());
    EXPECT_THAT(dictionary.Matching("H.T.", "HATS"), IsEmpty());
    EXPECT_THAT(dictionary.Matching("....", "HERD"), ElementsAre("CATS", "HATS", "HERB"));
}

TEST(ShownClues, TheCheckFailsOnAnUnreviewedAmbiguityOnly) {
    const std::string faults = ShownClueFaults(Dealt(), dictionary, {});
    EXPECT_THAT(faults, HasSubstr("error: 2 answer-and-clue pairs"));
    EXPECT_THAT(faults, HasSubstr("HERD \"Group of cattle\" (HATS HERB)"));
    EXPECT_EQ(ShownClueFaults(
                  Dealt(), dictionary,
                  {{{"HERD", "Group of cattle"}, {"HATS", "HERB"}}, {{"HATS", "Caps"}, {"HERB", "HERD"}}}),
              "");
    EXPECT_EQ(ShownClueFaults(Dealt(Family::Cryptic), dictionary, {}), "");
}

}  // namespace

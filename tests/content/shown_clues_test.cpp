/*
 * Checks the reports on clues as the puzzles show them: entries that another word fits, cryptic
 * clues shown twice, and alike clues shown too often for one answer. Small hand-made deals go
 * through FindAmbiguities and FindRepeatGroups, and through ShownClueFaults, which turns findings
 * into error text and returns an empty string when there are none. The last test instead deals the
 * real content and compares how often a word's clues are used.
 */
#include <gmock/gmock.h>

#include "puzzlegen/bank.h"
#include "puzzlegen/clue_reports.h"

namespace {

using namespace puzzlegen;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

// The lookup below uses at, which throws for an answer missing here, so a word added to the grid
// needs a clue in this map.
const std::map<std::string, std::string> clues = {{"HERD", "Group of cattle"}, {"HATS", "Caps"}};

// HERD across and HATS down share only their first square.
std::vector<DealtClue> Dealt(Family family = Family::Giant) {
    DataFile file;
    // The squares are rows of four: HERD on top, then A, T and S down the first column, with stars
    // for blocks. Only the H belongs to two words, so it is the only letter given away.
    file.AddClues({4, "HERDA***T***S***"}, [](const std::string& answer) { return clues.at(answer); });
    std::vector<DealtClue> dealt;
    for (const ShownClue& shown : file.shown) dealt.push_back({family, shown});
    return dealt;
}

// HERDS has five letters and so can never fit a pattern of four squares, however well its letters
// agree.
const Dictionary dictionary({"HERD", "HERB", "HATS", "CATS", "HERDS"});

TEST(ShownClues, AnEntryKeepsTheLettersThatCrossingWordsGiveAway) {
    EXPECT_THAT(Dealt(), ElementsAre(Field(&DealtClue::shown, Field(&ShownClue::crossings, "H...")),
                                     Field(&DealtClue::shown, Field(&ShownClue::crossings, "H..."))));
}

// The small test database, which relates none of these words, so that each one that fits is an alternative.
const WordNet& NoWordNet() {
    static const WordNet wordNet(WORDNET_FIXTURE);
    return wordNet;
}

TEST(ShownClues, AnyWordThatFitsTheCrossedSquaresIsAnAlternativeUntilReviewed) {
    const std::vector<DealtClue> shown = {{Family::Giant, {"HERD", "Group of cattle", "HE.D", ""}},
                                          {Family::Giant, {"HERD", "Group of cattle", ".E.B", ""}},
                                          {Family::Giant, {"HERD", "Round up", "..RD", ""}}};
    // A review is keyed by answer and clue, without the crossings, so one entry covers the clue
    // wherever it is shown.
    const Reviewed reviewed = {{{"HERD", "Group of cattle"}, {{"HERB"}}}, {{"HERD", "Round up"}, {{"HERB"}}}};
    const auto found = FindAmbiguities(shown, dictionary, NoWordNet(), {});
    // Of the three patterns only .E.B admits a word other than the answer. HE.D and ..RD match
    // HERD alone, and an answer is no alternative to itself.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].clue, "Group of cattle");
    EXPECT_EQ(found[0].crossings, ".E.B");
    EXPECT_THAT(found[0].alternatives, ElementsAre("HERB"));
    EXPECT_THAT(FindAmbiguities(shown, dictionary, NoWordNet(), reviewed), IsEmpty());
    // The second argument is the word to leave out. HATS is the only match for H.T., so nothing
    // remains.
    EXPECT_THAT(dictionary.Matching("H.T.", "HATS"), IsEmpty());
    // The matches come in alphabetical order, not in the order in which the dictionary was given.
    EXPECT_THAT(dictionary.Matching("....", "HERD"), ElementsAre("CATS", "HATS", "HERB"));
}

TEST(ShownClues, TheCheckFailsOnAnUnreviewedAmbiguityOnly) {
    // With H... showing, HERD could be HATS or HERB, and HATS could be HERB or HERD, which makes
    // two faulty entries.
    const std::string faults = ShownClueFaults(Dealt(), dictionary, NoWordNet(), {});
    EXPECT_THAT(faults, HasSubstr("error: 2 entries have words that fit"));
    EXPECT_THAT(faults, HasSubstr("HERD H... \"Group of cattle\" (HATS HERB)"));
    EXPECT_EQ(ShownClueFaults(Dealt(), dictionary, NoWordNet(),
                              {{{"HERD", "Group of cattle"}, {{"HATS", "HERB"}}},
                               {{"HATS", "Caps"}, {{"HERB", "HERD"}}}}),
              "");
    // The same deal under the cryptic family needs no review, so this check does not apply to it.
    EXPECT_EQ(ShownClueFaults(Dealt(Family::Cryptic), dictionary, NoWordNet(), {}), "");
}

// The crossings stay empty, as the tests that use this depend only on how often a clue is shown.
void Show(std::vector<DealtClue>& dealt, Family family, const std::string& answer, const std::string& clue,
          int times) {
    for (int time = 0; time < times; ++time) dealt.push_back({family, {answer, clue, "", ""}});
}

// Case and punctuation do not count, and the allowance depends on length. One word changed out of
// two passes and two out of four do not, while one changed and one added pass in a clue of five.
// Meaning plays no part, so Unwell and Poorly differ.
TEST(ShownClues, CluesThatDifferByAWordOrTwoAreAlike) {
    const struct {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"Glide on snow", "glide over snow!", true},
        {"Glide on snow", "Glide", false},
        {"Unwell", "Poorly", false},
        {"Female deer", "Female rabbit", true},
        {"Large grey animal here", "Small grey beast here", false},
        {"Large grey African animal", "Large grey Asian animal here", true},
        {"One two three four five", "One six seven eight five", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AreAlike(test.a, test.b), test.alike) << test.a << " / " << test.b;
}

TEST(ShownClues, AlikeCluesCountTogetherAgainstEachLimit) {
    std::vector<DealtClue> dealt;
    Show(dealt, Family::Giant, "SKI", "Glide on snow", 8);
    Show(dealt, Family::Tower, "SKI", "Glide over snow", 4);
    Show(dealt, Family::Diamond, "SKI", "Slide over snow", 8);
    Show(dealt, Family::Diamond, "SKI", "___ lift", 20);
    Show(dealt, Family::Cryptic, "SKI", "___ lift", 5);
    // Both limits are reached but not passed: the snow clues have 8 + 4 = 12 uses in giants and
    // towers and 20 with the diamonds, and the lift clue has 20. Its 5 cryptic uses are not
    // counted.
    EXPECT_THAT(FindRepeatGroups(dealt), IsEmpty());
    Show(dealt, Family::Tower, "SKI", "Glide on snow", 1);
    Show(dealt, Family::CrypticSimple, "SKI", "___ lift", 1);
    const std::vector<RepeatGroup> groups = FindRepeatGroups(dealt);
    ASSERT_EQ(groups.size(), 2u);
    // Glide over snow is one word away from each of the other two, so all three fall into one
    // group.
    EXPECT_THAT(groups[0].clues, ElementsAre("Glide on snow", "Glide over snow", "Slide over snow"));
    EXPECT_EQ(groups[0].usesInGiantsAndTowers, 13);
    EXPECT_EQ(groups[0].usesInAll, 21);
    EXPECT_THAT(groups[1].clues, ElementsAre("___ lift"));
    // The use in a simple cryptic counts, unlike those in a cryptic, so 20 becomes 21.
    EXPECT_EQ(groups[1].usesInAll, 21);
}

TEST(ShownClues, TheCheckFailsOnACrypticClueShownTwiceOrAGroupPastALimit) {
    std::vector<DealtClue> dealt;
    Show(dealt, Family::Cryptic, "ACT", "Perform with wild cat", 1);
    Show(dealt, Family::CrypticSimple, "ACT", "Perform", 2);
    Show(dealt, Family::Giant, "ACT", "Perform", 12);
    // Perform has 12 uses in giants and 14 in all, which is within both limits, and the cryptic
    // clue is shown once.
    EXPECT_EQ(ShownClueFaults(dealt, dictionary, NoWordNet(), {}), "");
    Show(dealt, Family::Cryptic, "ACT", "Perform with wild cat", 1);
    // The exclamation mark makes another text but an alike clue, so it joins the group and lifts
    // it to 13 and 15 uses.
    Show(dealt, Family::Tower, "ACT", "Perform!", 1);
    const std::string faults = ShownClueFaults(dealt, dictionary, NoWordNet(), {});
    EXPECT_THAT(faults, HasSubstr("error: 1 cryptic clues are shown more than once"));
    EXPECT_THAT(faults, HasSubstr("ACT \"Perform with wild cat\" (2 uses)"));
    EXPECT_THAT(faults, HasSubstr("error: 1 answers show a group of alike clues"));
    EXPECT_THAT(faults, HasSubstr("ACT \"Perform | Perform!\" (13 and 15 uses)"));
}

// Each word's turn runs on from pack to pack, so no clue of it is shown much more than its others.
TEST(ShownClues, TheCrosswordPacksShowAWordsCluesAboutEqually) {
    const Bank bank(CONTENT_DIR);
    std::map<std::string, std::map<std::string, int>> uses;
    for (const DealtClue& dealt : DealClues(CONTENT_DIR)) {
        // The comparison relies on the order of the Family values: a new family declared before
        // Diamond would be counted here too.
        if (dealt.family <= Family::Diamond) ++uses[dealt.shown.answer][dealt.shown.clue];
    }
    for (const auto& [answer, byClue] : uses) {
        const Word* word = bank.Find(answer);
        if (!word) continue;
        std::vector<int> counts;
        // A clue that was never shown counts as 0 and so sets the minimum: uses of 5, 4 and 0 are
        // 5 apart and fail. The counts must not be empty, since std::ranges::max needs at least
        // one element.
        for (const std::string& clue : word->clues)
            counts.push_back(byClue.contains(clue) ? byClue.at(clue) : 0);
        EXPECT_THAT(std::ranges::max(counts) - std::ranges::min(counts), Le(3)) << answer;
    }
}

}  // namespace

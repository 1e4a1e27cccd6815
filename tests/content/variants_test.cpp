/*
 * Checks that a crossword does not leave open which of two spellings is meant. Variants reads
 * pairs of equal length and tells whether the crossing letters rule the other spelling out, and
 * Filler's Mend uses it to replace an answer that stays open. The tests build small content
 * folders for this, and the last one examines the clues dealt from the real content.
 */
#include <gmock/gmock.h>

#include "engine/temp_folder.h"
#include "puzzlegen/clue_reports.h"
#include "puzzlegen/filler.h"
#include "puzzlegen/source.h"

namespace {

using namespace puzzlegen;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A content folder with a bank of these words, one clue each, and these variants.
struct Content {
    Content(const std::vector<std::string>& words, const std::string& variants) {
        std::string bank;
        // The clue text is the same for every word, since these tests look only at letters.
        for (const std::string& word : words) bank += word + "\tClue\n";
        WriteFile(folder.path() + "/clues/easy/a.tsv", bank);
        WriteFile(folder.path() + "/clues/common/a.tsv", "");
        WriteFile(folder.path() + "/clues/wider/a.tsv", "");
        WriteFile(folder.path() + "/clues/variants.tsv", variants);
    }
    // As a member it is made before the constructor's body runs, so its path is ready for the
    // files written there.
    engine::TempFolder folder;
};

TEST(Variants, FitWhereNoCrossingSquareTellsThemApart) {
    const Content content({}, "# A comment\nFARTHER\tFURTHER\nSWAP\tSWOP\n");
    const Variants variants(content.folder.path());
    // The pairs differ in one square, the second of FARTHER and the third of SWAP, and only a
    // letter showing there settles it. A pair works one way: FURTHER is not itself listed as an
    // answer, so nothing fits it.
    const struct {
        const char* answer;
        const char* crossings;
        bool fits;
    } cases[] = {
        {"FARTHER", "F.R.H.R", true},  {"FARTHER", ".A.....", false}, {"FARTHER", ".......", true},
        {"SWAP", "S..P", true},        {"SWAP", ".W.P", true},        {"SWAP", "..A.", false},
        {"FURTHER", ".......", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(variants.Fit(test.answer, test.crossings), test.fits)
            << test.answer << " " << test.crossings;
}

TEST(Variants, AVariantHasTheAnswersLengthAndDiffersFromIt) {
    // In turn: another length, the same word, no variant at all, and an answer listed twice.
    for (const char* bad : {"SWAP\tSWAPS\n", "SWAP\tSWAP\n", "SWAP\n", "SWAP\tSWOP\nSWAP\tSWEP\n"}) {
        const Content content({}, bad);
        EXPECT_THAT([&] { Variants{content.folder.path()}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("variants.tsv:")))
            << bad;
    }
}

// SWAP across meets STEP and POTS at its ends only, so SWOP fits it too.
const Grid swapped{4, "SWAPT**OE**TP**S"};

TEST(Filler, AMendReplacesOnlyTheAnswerThatAVariantFits) {
    const Content content({"SWAP", "STEP", "POTS", "SHIP"}, "SWAP\tSWOP\n");
    const Bank bank(content.folder.path());
    Random random("mend");
    Filler filler(bank, random);
    Grid grid = swapped;
    // The uses must be counted before the mend, which then takes one from SWAP and gives one to
    // SHIP.
    filler.Count(grid);
    ASSERT_TRUE(filler.Mend(grid, {}, Variants(content.folder.path())));
    // The ends are fixed by the words down, so the new word must match S..P. STEP does too, but it
    // is already in the grid, which leaves SHIP whatever the random order.
    EXPECT_EQ(grid.squares, "SHIPT**OE**TP**S");
    EXPECT_EQ(filler.Uses("SWAP"), 0);
    EXPECT_EQ(filler.Uses("SHIP"), 1);
}

TEST(Filler, AMendThatFindsNoWordLeavesTheGridAsItWas) {
    const Content content({"SWAP", "STEP", "POTS"}, "SWAP\tSWOP\n");
    const Bank bank(content.folder.path());
    Random random("mend");
    Filler filler(bank, random);
    // Mend works on the grid it is given, so a copy is passed and the original stays for the
    // comparison.
    Grid grid = swapped;
    // Without SHIP in the bank, only STEP and SWAP match S..P: one is already used and the other
    // is the answer to be replaced.
    EXPECT_FALSE(filler.Mend(grid, {}, Variants(content.folder.path())));
    EXPECT_EQ(grid.squares, swapped.squares);
}

// No crossword shows an answer where a spelling that its clue cannot rule out fits as well.
TEST(Variants, NoShippedGridLeavesAVariantOpen) {
    const Variants variants(CONTENT_DIR);
    for (const DealtClue& dealt : DealClues(CONTENT_DIR))
        EXPECT_FALSE(variants.Fit(dealt.shown.answer, dealt.shown.crossings))
            << dealt.shown.answer << " " << dealt.shown.crossings << " in " << dealt.file;
}

}  // namespace

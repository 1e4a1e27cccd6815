/*
 * Checks the shipped letter puzzles by asking the game's lookup functions about each square or
 * word and comparing the replies with the stored grids. Most tests walk a family of packs through
 * ForEachPuzzle, which also sets the active pack that calls without a pack argument depend on. The
 * last two tests look at the daily words and at whether the texts, taken together, are varied
 * enough.
 */
#include <algorithm>

#include "content/content_test.h"

namespace {

using namespace TextDataCreator;

// Plain ASCII comparison, so the result does not depend on the locale. Spaces, punctuation and
// accented letters are all refused.
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

TEST_F(ContentTest, CodewordsUseTheWholeAlphabetAndMatchTheirCiphers) {
    ForEachPuzzle(PackFamily::Codewords, [](Packs pack, int puzzle) {
        std::set<char> letters;
        for (int i = 0; i < 11 * 11; ++i) {
            // The puzzles lie ten to a row in one wide grid. For puzzle 23 and i = 25, the row is
            // 2 * 11 + 2 = 24 and the column 3 * 11 + 3 = 36.
            const int square = (puzzle / 10 * 11 + i / 11) * codewordGridWidth + puzzle % 10 * 11 + i % 11;
            if (getLetter(square) == blockSquare) continue;
            letters.insert(getLetter(square));
            // The shape character holds the cipher number counted from 'A', so 'C' asks for the
            // letter at number 2.
            EXPECT_EQ(CodewordsGeneralGetLetterAtNumber(puzzle, getGridShapeCharacter(square) - 'A', pack),
                      getLetter(square));
        }
        EXPECT_EQ(std::ranges::count_if(letters, IsCapital), 26);
        // Each puzzle owns three entries in its pack's stretch of the table: puzzle 2 has those at
        // offsets 6, 7 and 8. They must all differ, or the player would get fewer than three
        // letters.
        const size_t first = GetCodewordsPackMultiplier(pack).value() * CWCLSIZE + puzzle * 3;
        EXPECT_EQ(CountDifferent(std::span(store().CodewordClueLetters).subspan(first, 3)), 3u);
    });
}

TEST_F(ContentTest, QuotefallColumnsHoldExactlyTheirOwnLetters) {
    ForEachPuzzle(PackFamily::Quotefalls, [](Packs pack, int puzzle) {
        for (int column = 0; column < quoteColumns; ++column) {
            std::string given;
            std::string wanted;
            for (int square = column; square < QFGLSIZE; square += quoteColumns) {
                given += getQuotefallGeneralClueLetter(puzzle * QFGLSIZE + square, pack);
                const char answer = QuotefallsGeneralGetLetterAtNumber(puzzle, square, pack);
                // Anything but a capital counts as a block, so the given column must have as many
                // blocks as the answer has blocks, spaces and marks together.
                wanted += IsCapital(answer) ? answer : blockSquare;
            }
            // Order within the column is free: A, T, block fits T, block, A.
            EXPECT_TRUE(std::ranges::is_permutation(given, wanted)) << given << " for " << wanted;
        }
        EXPECT_GE(GetSizeOfQuoteFallsGeneralPuzzle(puzzle, pack), 20);
    });
}

TEST_F(ContentTest, TheGameFindsATileForEveryWordSlideSquare) {
    ForEachPuzzle(PackFamily::WordSlide, [](Packs pack, int puzzle) {
        std::vector<int> tiles;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                // Each puzzle fills 8 by 8 squares, and the loops cover the 6 by 6 inside the
                // border. Puzzle 2 starts at 128, so its cell 0, 0 is square 137.
                if (getLetter(puzzle * 64 + (y + 1) * 8 + x + 1) != blockSquare)
                    tiles.push_back(WordSlideGeneralFindSolvedLetterForACell(puzzle, x, y, pack));
            }
        }
        EXPECT_GE(tiles.size(), 15u);
        // A 0 in the list means that no tile was found for an open square.
        EXPECT_EQ(std::ranges::count(tiles, 0), 0);
        EXPECT_EQ(GetSizeOfWordSlideGeneralPuzzle(puzzle), std::ssize(tiles));
    });
}

TEST_F(ContentTest, TheGameSolvesEverySevenWordsPuzzle) {
    ForEachPuzzle(PackFamily::SevenWords, [](Packs pack, int puzzle) {
        EXPECT_EQ(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(puzzle, pack), 20);
        std::set<std::string> clues;
        for (int word = 0; word < sevenWordsAnswers; ++word) {
            // This call names neither the puzzle nor the pack, so it comes after the call above
            // that does.
            EXPECT_EQ(SevenWordsGetTileUsedForWord(word, 5), -1);
            const std::string clue = GetSevenWordsGeneralClue(puzzle, word, pack);
            EXPECT_TRUE(clues.insert(clue).second) << clue;
        }
    });
}

TEST_F(ContentTest, CryptogramsFitTheBoardAndGiveThreeLetters) {
    ForEachPuzzle(PackFamily::Cryptograms, [](Packs pack, int puzzle) {
        // Fills the store for one puzzle. The quote, size and author calls below take no
        // arguments, so this has to come first.
        SetUpDataForACryptogramsPuzzle(pack, puzzle);
        std::string given;
        std::ranges::copy_if(store().cryptogramsquote, std::back_inserter(given), IsCapital);
        EXPECT_EQ(CountDifferent(given), 3u);
        EXPECT_EQ(std::ranges::count_if(GetCryptogramQuote(), IsCapital),
                  GetSizeOfCryptogramsGeneralPuzzle());
        EXPECT_GE(GetSizeOfCryptogramsGeneralPuzzle(), 20);
        // With 26 different numbers, no two letters share one.
        EXPECT_EQ(CountDifferent(store().cryptogramsletterequalsnumber), 26u);
        EXPECT_NE(GetCryptogramAuthor(), "");
    });
}

TEST_F(ContentTest, DailyWordsHaveTheirGaps) {
    ASSERT_EQ(store().NumberOfFactOfTheDayPuzzles, maxFacts);
    ASSERT_EQ(store().NumberOfMissingLettersPuzzles, maxMissingLetters);
    // The whole text must match: one gap of dots in brackets, after a letter and a space, with no
    // other bracket or underscore.
    for (const std::string_view fact : store().FactOfTheDayQuestion)
        EXPECT_THAT(std::string(fact), testing::MatchesRegex("[^()_]*[A-Za-z] \\(\\.+\\)[^()_]*"));
    for (int i = 0; i < maxMissingLetters; ++i) {
        const std::string_view shown = store().MissingLettersClue[i];
        // "C#T" fits CAT. A clue without any "#" fails, and so does one of another length, since
        // equal compares sizes too.
        const auto showsOrHides = [](char seen, char letter) { return seen == letter || seen == '#'; };
        EXPECT_TRUE(shown.find('#') != shown.npos &&
                    std::ranges::equal(shown, store().MissingLettersAnswer[i], showsOrHides))
            << shown;
    }
}

// The generator repeats the entries of a source that is too small, rather than leave a pack short.
TEST_F(ContentTest, NoSourceHasRunShort) {
    EXPECT_EQ(CountDifferent(store().FactOfTheDayQuestion), 300u);
    EXPECT_EQ(CountDifferent(store().MissingLettersQuestion), 500u);

    std::set<std::string> sayings;
    // Keeping only the capitals lets the same saying count once, however it is spaced or
    // punctuated, even if both families use it.
    const auto addLetters = [&sayings](std::string text) {
        std::erase_if(text, std::not_fn(IsCapital));
        sayings.insert(text);
    };
    // Each puzzle is a block of QFGLSIZE characters without a terminator, so the length is passed
    // along. The table's size must be a multiple of it.
    for (size_t start = 0; start < store().QuotefallgridShape.size(); start += QFGLSIZE)
        addLetters({&store().QuotefallgridShape[start], QFGLSIZE});
    ForEachPuzzle(PackFamily::Cryptograms, [&](Packs pack, int puzzle) {
        SetUpDataForACryptogramsPuzzle(pack, puzzle);
        addLetters(GetCryptogramQuote());
    });
    EXPECT_EQ(sayings.size(), 2100u);

    std::set<std::string> themes;
    for (int day = 0; day < 120; ++day) themes.insert(GetDTCTitleString(day));
    EXPECT_EQ(themes.size(), 120u);
}

}  // namespace

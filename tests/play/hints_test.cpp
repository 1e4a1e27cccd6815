/*
 * Drives the game through Driver and checks what hints cost, which letters they leave in place and
 * what is kept between sessions. The helpers read the grid, the answer tiles and the coin balance
 * as global state, so a puzzle has to be open before they are called. The result of BuyHint is
 * compared with the price functions, and 0 means that the press cost no coins. A second Play
 * within a test relies on the progress saved by the one before it.
 */
#include <algorithm>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "drive/solvers/letter_kinds.h"
#include "engine/date_time.h"
#include "play/play_moves.h"
#include "progress/completion.h"
#include "progress/currency.h"
#include "progress/event_progress.h"
#include "progress/hints.h"
#include "progress/puzzle_status.h"

namespace {

using namespace PlayerProgress;
using Popup::popupid;

int ShownTiles() {
    return std::ranges::count_if(titles.answertile, &Titles::AnswerTiles::shown);
}

// A square holding a wrong letter still counts: the price test expects just one fewer after a
// reveal, although the word was filled with wrong letters before it.
int UnsolvedInWord() {
    return std::ranges::count_if(Grid::SelectedSquares(),
                                 [](int square) { return !Grid::IsSquareSolved(square); });
}

// Starts with a tile that the first open square does not want.
void FillWordWrongly(Driver& game) {
    // At least one selected square must be unsolved, or the search below has no square to give.
    const std::vector<int> squares = Grid::SelectedSquares();
    const char wanted =
        static_cast<char>(grid.tile[*std::ranges::find_if_not(squares, Grid::IsSquareSolved)].letter);
    // The number of taps is fixed before the first one, but the tile is looked up anew each time
    // because a used tile is no longer shown. Passing over the wanted letter makes the first open
    // square wrong for certain, while later squares may happen to be right.
    for (int left = UnsolvedInWord(); left > 0; --left) {
        game.Tap(std::ranges::find_if(titles.answertile, [&](const auto& tile) {
                     return tile.shown() && tile.letter() != wanted;
                 })->answerbutton);
    }
}

struct WordKind {
    const char* name = "";
    Packs pack = Packs::NONE;
    int section = 0;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test
// name from its output, so the names must be unique and hold no spaces or punctuation.
void PrintTo(const WordKind& kind, std::ostream* out) {
    *out << kind.name;
}

class WordHints : public GameTest, public testing::WithParamInterface<WordKind> {};
INSTANTIATE_TEST_SUITE_P(Each, WordHints,
                         testing::Values(WordKind{"Giant", Packs::RARURIZ2, FirstSection},
                                         WordKind{"Cryptic", Packs::BRITISHCRYPTICS1, 11},
                                         WordKind{"Fact", Packs::FOTD},
                                         WordKind{"MissingLetters", Packs::MISSINGLETTERS}),
                         testing::PrintToStringParamName());

TEST_P(WordHints, MendAWrongWordAtTheirPrices) {
    const WordKind kind = GetParam();
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kind.section);
        const int unsolved = UnsolvedInWord();
        // With a single open square the reveal would finish the word and leave nothing for the bin
        // hint to do.
        ASSERT_GT(unsolved, 1);
        const int pool = ShownTiles();
        FillWordWrongly(game);
        // With 12 tiles and 4 open squares, 8 tiles are left here, 9 after one letter is taken
        // back, and 3 once a letter is revealed and the rest are binned.
        EXPECT_EQ(ShownTiles(), pool - unsolved);
        const std::vector<int> squares = Grid::SelectedSquares();
        game.Tap(grid.tile[*std::ranges::find_if_not(squares, Grid::IsSquareSolved)].textback);
        EXPECT_EQ(ShownTiles(), pool - unsolved + 1) << "a tap on a square takes its letter back";
        FillWordWrongly(game);
        EXPECT_EQ(BuyHint(game, AnyCryptic() ? info.CrypticRevealALetterButton : info.RevealALetterButton),
                  getcostperreveal());
        EXPECT_EQ(UnsolvedInWord(), unsolved - 1);

        EXPECT_EQ(BuyHint(game, AnyCryptic() ? info.CrypticBinLettersButton : info.BinLettersButton),
                  getcostperbin());
        // The bin hint clears wrong letters out of the word as well as spare tiles, so one tile
        // remains for each square still open.
        EXPECT_EQ(ShownTiles(), unsolved - 1);
        EXPECT_EQ(std::ranges::count(grid.answergiven, Grid::kEmptyPlace), Grid::kMaxWordLength);
    });
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kind.section);
        EXPECT_TRUE(Grid::IsSquareSolved(Grid::SelectedSquares().front()));
        Solve(game);
        EXPECT_TRUE(IsCurrentPuzzleComplete());
        // Read after solving but before the popups close, because the reward has to arrive during
        // Dismiss. Coins or tokens will do.
        const int coins = Coins, tokens = Tokens;
        Dismiss(game);
        EXPECT_TRUE(Coins > coins || Tokens > tokens);
    });
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kind.section);
        EXPECT_TRUE(IsCurrentPuzzleComplete());
    });
}

TEST_F(GameTest, ASimplifiedClueIsPaidForOnceAndThenAlternates) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::BRITISHCRYPTICS1, 0);
        const std::string cryptic = titles.puzzleTitle.label->text();
        EXPECT_EQ(BuyHint(game, info.CrypticAlternateClueButton), getcostpersimplify());
        EXPECT_NE(titles.puzzleTitle.label->text(), cryptic);
        EXPECT_FALSE(info.CrypticAlternateClueCycle->hidden());
        // Once paid for, the button just switches between the two texts, so this press is free and
        // brings the first clue back.
        EXPECT_EQ(BuyHint(game, info.CrypticAlternateClueButton), 0);
        EXPECT_EQ(titles.puzzleTitle.label->text(), cryptic);
    });
}

TEST_F(GameTest, ShortOfCoinsTheRevealLeadsToTheStoreAndThenToAnAdvert) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ2, FirstSection);
        game.Wait(5);
        setShowHintPopup();
        // One coin short is the highest balance that still cannot pay for a reveal.
        SetCoins(getcostperreveal() - 1);
        const int unsolved = UnsolvedInWord();
        game.Tap(info.RevealALetterButton);
        AwaitPopup(game, popupid::NOT_ENOUGH_COINS);
        Dismiss(game);
        EXPECT_EQ(UnsolvedInWord(), unsolved);

        // Closing the store popup gives no letter, but the button now offers an advert, which is
        // why the next reveal costs 0 coins and still solves a square.
        ASSERT_EQ(info.RevealCoinorAd->textureIndex(), Info::kPayWithAdvert);
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), 0);
        EXPECT_EQ(UnsolvedInWord(), unsolved - 1);
    });
}

TEST_F(GameTest, AFreeRevealIsKeptUntilItPlacesALetter) {
    options.clock = {2026, 12, 27, 10};
    Play([](Driver& game) {
        OpenQuietly(game, Packs::CROSSWORDCLIMBER, 0);
        game.Wait(2);
        game.Tap(grid.playnowButton);
        game.Wait(3);
        const std::string answer = TextDataCreator::GetCrosswordClimberAnswer(CrosswordClimberClueOn);
        // Fills the word without using the answer's first letter, so the first place is wrong and
        // no place is left open.
        for (std::size_t place = 0; place < answer.size(); ++place) {
            game.Tap(std::ranges::find_if(titles.answertile, [&](const auto& tile) {
                         return tile.shown() && tile.letter() != answer[0];
                     })->answerbutton);
        }
        // With the word full the reveal has nowhere to put a letter, so the free one must not be
        // used up. Binning the wrong letters opens the places again, and then it is spent.
        revealletterisfree = true;
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), 0);
        EXPECT_TRUE(revealletterisfree);

        EXPECT_EQ(BuyHint(game, info.BinLettersButton), getcostperbin());
        EXPECT_EQ(ShownTiles(), std::ssize(answer));
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), 0);
        EXPECT_FALSE(revealletterisfree);

        const int clue = CrosswordClimberClueOn;
        // The free reveal gave the first letter, so a five-letter answer needs four more. The clue
        // number is read beforehand because solving the word lowers it by one.
        for (std::size_t place = 1; place < answer.size(); ++place) BuyHint(game, info.RevealALetterButton);
        game.Wait(2);
        EXPECT_EQ(CrosswordClimberClueOn, clue - 1);
    });
}

TEST_F(GameTest, AQuickStartGivesEveryAcrossWordItsFirstLetter) {
    Play([](Driver& game) {
        Dismiss(game);
        for (int section = 0; section < 4; ++section) CompletePuzzle(section, Packs::CODEWORDS1);
        OpenPuzzle(game, Packs::BRITISHCRYPTICS1, 12);
        AwaitPopup(game, popupid::QUICKSTART);
        game.Tap(popup.quickstartFreeButton);
        Dismiss(game);
        for (int square = 0; square < 169; ++square) {
            // The column check stops a step from running into the next row: for square 13 and
            // offset -1 the column is -1, so square 12 at the end of the row above is not looked
            // at.
            const auto isLetter = [&](int offset) {
                const int column = square % 13 + offset;
                return column >= 0 && column < 13 && !grid.tile[square + offset].isBlock();
            };
            if (!isLetter(0) || (!isLetter(-1) && !isLetter(1))) continue;
            const bool startsDown = square < 13 || grid.tile[square - 13].isBlock();
            // A square inside an across word with the edge or a block above it is left unchecked,
            // as it may be the start of a down word. Others must be solved exactly when no letter
            // stands to their left.
            if (!isLetter(-1) || !startsDown) {
                EXPECT_EQ(Grid::IsSquareSolved(square), !isLetter(-1)) << square;
            }
        }
    });
}

TEST_F(GameTest, APaidHintShowsNoRewardBesideTheCoins) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::CODEWORDS1, 0);
        IncreaseCoins(40);
        game.Wait(6);
        // Without this the last check could fail on text left over from IncreaseCoins rather than
        // on text shown by the hint.
        ASSERT_EQ(info.vcText2->text(), "") << "the reward has been shown long enough";
        int square = 0;
        while (grid.tile[square].isBlock()) ++square;
        TapLetterSquare(game, square);
        setShowHintPopup();
        game.Tap(info.BinLettersButton);
        AwaitPopup(game, popupid::USE_REMOVE_LETTERS);
        game.Tap(popup.popupButton[1]);
        // Only the given letters are in, so nothing is wrong, and a note says so while the bar stands still.
        game.WaitUntil([] { return popup.doingQuestPopup; }, "the note that nothing is wrong");
        // The balance was 300 before the 40 were added, and the hint is charged even though it
        // finds nothing wrong.
        EXPECT_EQ(Coins, 340 - getcostperbin());
        EXPECT_EQ(info.vcText2->text(), "");
    });
}

}  // namespace

/*
 * Plays the puzzle kinds in which letters or letter groups are placed directly, and checks taking
 * back, marking, revealing, replaying, quick starts and restarts. Kind pairs a pack with functions
 * that make a wrong move and undo it, so one test body can run over several kinds, with Placed and
 * WrongMarks hiding how their progress is stored. The single tests after that cover rules peculiar
 * to one kind. The helpers look at the puzzle being played and mostly at section kSection, so they
 * belong inside Play, after a puzzle has been opened.
 */
#include "drive/solvers/letter_kinds.h"

#include <algorithm>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/prefs.h"
#include "play/play_moves.h"
#include "popups/puzzle/quick_start.h"
#include "progress/currency.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/pack_completion.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace PlayerProgress;
using namespace TextDataCreator;

constexpr int kSection = 0;

// Read afresh on each call, so the helpers follow whichever pack was opened last.
Packs Pack() {
    return packState.puzzleplaying;
}

// Returns the lowest index that passes. A test may return a number instead of a bool, in which
// case anything but 0 passes. Throwing when nothing fits means callers can use the result as an
// index without checking it.
template <typename Test>
int First(int count, Test test) {
    for (int index = 0; index < count; ++index) {
        if (test(index)) return index;
    }
    throw DriveError("the puzzle has no place for this move");
}

// Letters in place; in seven words, groups out of play.
int Placed() {
    // The section is fixed, so the count is of use only while section kSection is being looked at.
    if (!AnySevenWords()) return LettersAssigned(kSection, Pack());
    return std::ranges::count_if(grid.SevenWordsButtons, &NuiButton::disabled);
}

int WrongMarks() {
    int marks = 0;
    // The same range of places serves the four square kinds. The first three statuses are added up
    // as numbers, while the word slide status has several values and is compared with the wrong
    // mark.
    for (int place = 0; place < QuoteCells; ++place) {
        marks += AnyCodewords()     ? GetCodewordsGeneralSolvedLettersWrongStatus(kSection, place, Pack())
                 : AnyCryptograms() ? playState.cryptogramletteriswrong[place]
                 : AnyQuotefalls()
                     ? GetQuotefallsGeneralSolvedLettersErrorStatus(kSection, place, Pack())
                     : GetWordslideGeneralSolvedorWrongStatus(kSection, place, Pack()) == WordSlideMarkWrong;
    }
    return marks;
}

// Each of these puts a wrong letter into an empty square and answers the square.
int WrongCodeword(Driver& game) {
    // The test is on the square's code, not the square, because one letter answers for all squares
    // that share a code.
    const int square = First(121, [](int at) {
        return !grid.tile[at].isBlock() && !Titles::IsCodeSolved(Grid::CodeOfSquare(at), Pack());
    });
    // The letter must also be unused. Typing one that already stands for another number would take
    // it away from there, and the count of placed letters would not rise.
    const int letter = First(26, [&](int key) {
        return 'A' + key != grid.tile[square].letter &&
               !HasCodewordGeneralLetterBeenUsed(kSection, key, Pack());
    });
    TapLetterSquare(game, square);
    TapKey(game, static_cast<char>('A' + letter));
    return square;
}

int WrongCryptogram(Driver& game) {
    // A lower-case letter in the quote marks a cell the player has to fill, and status 0 means it
    // is still empty.
    const int cell = First(QuoteCells, [](int at) {
        return GetLetterInQuoteForCryptogramGeneral(at) >= 'a' &&
               GetCryptogramsGeneralSolvedLettersStatus(kSection, at, Pack()) == 0;
    });
    TapLetterSquare(game, Grid::CryptogramSquareOfCell(cell));
    // Q is wrong everywhere except where the answer is q, and there Z is typed instead.
    TapKey(game, GetLetterInQuoteForCryptogramGeneral(cell) == 'q' ? 'Z' : 'Q');
    return Grid::CryptogramSquareOfCell(cell);
}

int WrongQuotefall(Driver& game) {
    const auto answer = [](int cell) { return QuotefallsGeneralGetLetterAtNumber(kSection, cell, Pack()); };
    // Looks for two capitals, one above the other, that differ. Both come from the same column, so
    // the lower one's letter can be dropped into the upper cell and is sure to be wrong. Stopping
    // one row early keeps the cell below within the quote.
    const int cell = First(QuoteCells - quoteColumns, [&](int at) {
        return IsCapital(answer(at)) && IsCapital(answer(at + quoteColumns)) &&
               answer(at) != answer(at + quoteColumns);
    });
    // Grid squares below QuoteCells hold the letters to choose from, and the answer squares follow
    // them, hence the offset.
    MoveLetter(game, QuotefallClueFor(cell, answer(cell + quoteColumns)), QuoteCells + cell);
    return QuoteCells + cell;
}

int WrongWordSlide(Driver& game) {
    // Tries the tiles at both ends of the slot's column and row on a board eight squares wide. For
    // square 19, in row 2 and column 3, these are 3, 59, 16 and 23. Blocks and the right tile are
    // passed over, and so is a slot that needs no tile. The result 0 means none was found, which
    // First takes as a failed test.
    const auto wrongTile = [](int slot) {
        const int square = TextDataCreator::WordSlideSquareOfSlot(slot);
        for (int tile : {square % 8, square % 8 + 56, square / 8 * 8, square / 8 * 8 + 7}) {
            if (!grid.tile[tile].isBlock() && WordSlideTileFor(slot) != 0 && tile != WordSlideTileFor(slot))
                return tile;
        }
        return 0;
    };
    const int slot = First(WordSlideSlots, wrongTile);
    // Asking again gives the same tile, since nothing has moved since the search.
    MoveLetter(game, wrongTile(slot), TextDataCreator::WordSlideSquareOfSlot(slot));
    return TextDataCreator::WordSlideSquareOfSlot(slot);
}

void PressBlankKey(Driver& game, int square) {
    TapLetterSquare(game, square);
    TapKey(game, ' ');
}

// Moving a letter onto its own square sends it back where it came from.
void TapTwice(Driver& game, int square) {
    MoveLetter(game, square, square);
}

// Tapping a square that is already selected would be a second tap, which in some kinds takes the
// letter back, so the tap is left out then.
void SelectSquare(Driver& game, int square) {
    if (grid.starthighlightedLetter != square) TapLetterSquare(game, square);
}

struct Kind {
    const char* name = "";
    Packs pack = Packs::NONE;
    // Returns the square that was filled, in the numbering takeBack expects.
    int (*wrongMove)(Driver&) = nullptr;
    // Stays null for seven words, so tests that call it must be limited to the square kinds.
    void (*takeBack)(Driver&, int square) = nullptr;
};

const Kind kSquareKinds[] = {
    {"Codewords", Packs::CODEWORDS1, WrongCodeword, PressBlankKey},
    {"Cryptograms", Packs::CRYPTOGRAMS1, WrongCryptogram, PressBlankKey},
    {"Quotefalls", Packs::QUOTEFALLS1, WrongQuotefall, TapTwice},
    {"WordSlides", Packs::WORDSLIDE1, WrongWordSlide, TapTwice},
};
// The groups make up a real answer, so this move is not wrong; the tests that use it need only a
// move that places something. The 0 returned is a filler, not a square.
const Kind kSevenWords{"SevenWords", Packs::SEVENWORDS1, [](Driver& game) {
                           for (int group : GroupsOfWord(0)) game.Tap(grid.SevenWordsButtons[group]);
                           return 0;
                       }};

// GoogleTest puts this into the test name, so it must be unique and made of letters and digits.
std::string NameOf(const testing::TestParamInfo<Kind>& kind) {
    return kind.param.name;
}

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class SquareKind : public GameTest, public testing::WithParamInterface<Kind> {};
// Deriving from SquareKind shares the fixture and parameter type but not its tests: the TEST_P
// bodies of SquareKind run for that suite alone, so seven words never reaches a null takeBack.
class LetterKind : public SquareKind {};
INSTANTIATE_TEST_SUITE_P(Each, SquareKind, testing::ValuesIn(kSquareKinds), NameOf);
INSTANTIATE_TEST_SUITE_P(Each, LetterKind,
                         testing::Values(kSquareKinds[0], kSquareKinds[1], kSquareKinds[2], kSquareKinds[3],
                                         kSevenWords),
                         NameOf);

TEST_P(SquareKind, AWrongMoveIsTakenBackMarkedAndPutRight) {
    const Kind kind = GetParam();
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kSection);
        const int given = Placed();
        // The first wrong move is undone at once, which leaves the puzzle as it was for the second
        // one.
        kind.takeBack(game, kind.wrongMove(game));
        EXPECT_EQ(Placed(), given);

        const int square = kind.wrongMove(game);
        EXPECT_EQ(Placed(), given + 1);
        // Here the bin hint marks the wrong letter and leaves it in its square, so it is the mark
        // that is counted.
        EXPECT_EQ(BuyHint(game, info.BinLettersButton), getcostperbin());
        EXPECT_EQ(WrongMarks(), 1);

        // The reveal acts on the selected square, and the hint before it may have changed the
        // selection.
        SelectSquare(game, square);
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        EXPECT_EQ(WrongMarks(), 0);
        kind.takeBack(game, square);
        EXPECT_EQ(Placed(), given + 1) << "a revealed letter is locked";
        // Preferences outlast the session, so the second Play can compare its count with this one.
        engine::prefs::SetInt("placed", Placed());
    });
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kSection);
        EXPECT_EQ(Placed(), engine::prefs::GetInt("placed"));
    });
}

TEST_P(LetterKind, IsSolvedOnEveryShapeOfScreen) {
    // Progress carries over from one screen size to the next, so each size solves a new section
    // and the completed count goes 1, 2, 3.
    int section = 0;
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 960}, {450, 975}}) {
        // The size has to be set before Play, which starts the game with these options.
        options.width = width;
        options.height = height;
        Play([&](Driver& game) {
            OpenQuietly(game, GetParam().pack, section);
            Solve(game);
            const int coins = Coins, tokens = Tokens;
            Dismiss(game);
            EXPECT_TRUE(Coins > coins || Tokens > tokens);
            EXPECT_EQ(SectionsCompletedIn(GetParam().pack), section + 1);
        });
        ++section;
    }
}

TEST_P(LetterKind, AReplayLeftHalfwayKeepsTheCompletion) {
    const Kind kind = GetParam();
    Play([&](Driver& game) {
        OpenQuietly(game, kind.pack, kSection);
        const int given = Placed();
        Solve(game);
        OpenBoxByTap(game, kSection);
        // Read once the box is open, so that the reward for solving is not mixed up with the price
        // of the replay.
        const int tokens = Tokens;
        game.Tap(titles.titleboxtickButton);
        Dismiss(game);
        EXPECT_EQ(Tokens, tokens - costpertimedchallenge);
        // The replay starts from the given letters alone. One more move then leaves it unfinished
        // when the session ends.
        EXPECT_EQ(Placed(), given);
        kind.wrongMove(game);
        EXPECT_GT(Placed(), given);
    });
    Play([&](Driver& game) {
        // Checked before a puzzle is opened, so the status comes from what was saved.
        EXPECT_EQ(StatusOf(kind.pack, kSection), StatusComplete);
        // Starts in the next section and goes back over the map, so the finished puzzle is entered
        // through its box again.
        OpenQuietly(game, kind.pack, kSection + 1);
        Grid::SetMapMode();
        OpenBoxByTap(game, kSection);
        game.Tap(titles.titleboxtickButton);
        Dismiss(game);
        kind.wrongMove(game);
        // Opening another pack abandons the second replay within the session, where the first was
        // cut off by the session's end.
        OpenQuietly(game, Packs::RARURIZ1, FirstSection);
        EXPECT_EQ(StatusOf(kind.pack, kSection), StatusComplete);
    });
}

// In seven words, the answers that show their first letter.
int FirstLettersShown() {
    int shown = 0;
    for (int word = 0; word < SevenWordsWords; ++word) {
        const std::string answer = GetSevenWordsGeneralAnswer(kSection, word, PatternWhole, Pack());
        // The comparison adds 1 or 0. Outside seven words the callers expect a total of 0.
        shown += grid.SevenWordsAnswerText[word]->text().starts_with(answer.substr(0, 1));
    }
    return shown;
}

TEST_P(LetterKind, AQuickStartGivesRightLettersThatSurviveARestart) {
    const Packs pack = GetParam().pack;
    Play([&](Driver& game) {
        OpenQuietly(game, pack, kSection);
        const int given = Placed();
        EXPECT_EQ(FirstLettersShown(), 0);
        // Opened directly, so the test does not depend on when the game would offer a quick start
        // by itself.
        OpenPopup(game, static_cast<int>(Popup::popupid::QUICKSTART));
        game.Wait(0.5f);
        game.Tap(popup.quickstartFreeButton);
        game.Wait(1);
        Dismiss(game);
        // Seven words shows first letters and takes no groups out of play, so its count must stand
        // still. Codewords is held only to some rise, while the other kinds must gain exactly
        // kQuickStartLetters.
        if (AnySevenWords()) {
            EXPECT_EQ(FirstLettersShown(), SevenWordsWords);
        } else if (!AnyCodewords()) {
            EXPECT_EQ(Placed(), given + Grid::kQuickStartLetters);
        }
        EXPECT_EQ(Placed() > given, !AnySevenWords());
        engine::prefs::SetInt("placed", Placed());
    });
    Play([&](Driver& game) {
        OpenQuietly(game, pack, kSection);
        EXPECT_EQ(Placed(), engine::prefs::GetInt("placed"));
        EXPECT_EQ(FirstLettersShown(), AnySevenWords() ? SevenWordsWords : 0);
        // Runs the marking without buying it. No marks afterwards means that the letters given
        // were right ones.
        Titles::BinUnwantedLetters(true);
        EXPECT_EQ(WrongMarks(), 0);
        Solve(game);
    });
}

TEST_F(GameTest, ACodewordLetterGoesToTheLastNumberGivenItButNeverLeavesARevealedOne) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::CODEWORDS1, kSection);
        const auto open = [](int square) {
            return !grid.tile[square].isBlock() && !Titles::IsCodeSolved(Grid::CodeOfSquare(square), Pack());
        };
        const auto letterOf = [](int square) {
            // Letters are stored from 1 to 26, with 0 for none. A free key of 2 is typed as C and
            // read back as 3.
            return GetCodewordsGeneralSolvedLettersStatus(kSection, Grid::CodeOfSquare(square), Pack());
        };
        const int first = First(121, open);
        // The second square needs a different number, or both squares would show the same entry
        // and no letter could move.
        const int second = First(
            121, [&](int at) { return open(at) && Grid::CodeOfSquare(at) != Grid::CodeOfSquare(first); });
        const int free =
            First(26, [](int key) { return !HasCodewordGeneralLetterBeenUsed(kSection, key, Pack()); });
        const char letter = static_cast<char>('A' + free);

        TapLetterSquare(game, first);
        TapKey(game, letter);
        EXPECT_EQ(letterOf(first), free + 1);
        TapLetterSquare(game, second);
        TapKey(game, letter);
        // A letter can stand for one number at a time, so giving it to the second number empties
        // the first.
        EXPECT_EQ(letterOf(first), 0);
        EXPECT_EQ(letterOf(second), free + 1);

        // The second square is still selected, so the reveal replaces the letter just typed there.
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        const char right = static_cast<char>(grid.tile[second].letter);
        EXPECT_EQ(letterOf(second), right - 'A' + 1);
        // Tries both ways of losing the revealed letter, clearing its square and typing it for
        // another number. Neither may move it, and the other number stays empty.
        TapLetterSquare(game, second);
        TapKey(game, ' ');
        TapLetterSquare(game, first);
        TapKey(game, right);
        EXPECT_EQ(letterOf(second), right - 'A' + 1) << "a revealed letter stays";
        EXPECT_EQ(letterOf(first), 0);
    });
}

TEST_F(GameTest, AWordSlideRevealNeedsAnOpenCell) {
    Play([](Driver& game) {
        // Section 1 is used here, so the two counts at the end also show that letters are stored
        // under their own section.
        OpenQuietly(game, Packs::WORDSLIDE1, 1);
        const int slot = First(WordSlideSlots, WordSlideTileFor);
        TapLetterSquare(game, TextDataCreator::WordSlideSquareOfSlot(slot));
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        // The cell was filled by the reveal before, and with no open cell selected the hint must
        // charge nothing.
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), 0);
        EXPECT_EQ(LettersAssigned(1, Pack()), 1);
        EXPECT_EQ(LettersAssigned(0, Pack()), 0);
    });
}

TEST_F(GameTest, AWordSlideFullButForTwoSwappedLettersPointsThemOutForFree) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::WORDSLIDE1, kSection);
        // A tile can slide to a slot only along a shared row or column.
        const auto reaches = [](int tile, int slot) {
            const int square = TextDataCreator::WordSlideSquareOfSlot(slot);
            return tile % 8 == square % 8 || tile / 8 == square / 8;
        };
        int first = -1, second = -1;
        // Finds two slots whose tiles can each reach the other's place and carry different
        // letters, as swapping equal letters would leave nothing wrong. The break leaves just the
        // inner loop, so the outer one also stops once second is set.
        for (int a = 0; a < WordSlideSlots && second == -1; ++a) {
            for (int b = a + 1; b < WordSlideSlots && WordSlideTileFor(a) != 0; ++b) {
                const int tileA = WordSlideTileFor(a), tileB = WordSlideTileFor(b);
                if (tileB != 0 && reaches(tileA, b) && reaches(tileB, a) &&
                    grid.tile[tileA].letter != grid.tile[tileB].letter) {
                    first = a;
                    second = b;
                    break;
                }
            }
        }
        ASSERT_NE(second, -1) << "no two letters of this puzzle can change places";
        const int spent = TotalCoinsSpent;
        for (int slot = 0; slot < WordSlideSlots; ++slot) {
            // If the pair is 2 and 5, slot 2 gets the tile of 5, slot 5 the tile of 2, and other
            // slots their own.
            const int tile = WordSlideTileFor(slot == first ? second : slot == second ? first : slot);
            if (tile != 0) MoveLetter(game, tile, TextDataCreator::WordSlideSquareOfSlot(slot));
        }
        // The marks come from filling the last slot, with no hint bought, which is why the coins
        // spent must not change.
        EXPECT_EQ(WrongMarks(), 2);
        EXPECT_EQ(TotalCoinsSpent, spent);
        EXPECT_FALSE(IsCurrentPuzzleComplete());
        // Solving from here also shows that the marked letters can still be put right.
        Solve(game);
    });
}

TEST_F(GameTest, AQuotefallLetterMovedOntoAnotherSendsThatOneBackUp) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::QUOTEFALLS1, kSection);
        const auto answer = [](int cell) {
            return QuotefallsGeneralGetLetterAtNumber(kSection, cell, Pack());
        };
        const auto placed = [](int cell) {
            return GetQuotefallsGeneralSolvedLettersStatus(kSection, cell, Pack());
        };
        const int wrongSquare = WrongQuotefall(game);
        const int cell = wrongSquare - QuoteCells;
        // Counts how often a letter can still be picked in this cell's column. Only squares below
        // QuoteCells are visited, so the answer itself is left out.
        const auto shown = [&](int letter) {
            int count = 0;
            for (int square = cell % quoteColumns; square < QuoteCells; square += quoteColumns)
                count += grid.tile[square].letter == letter && grid.tile[square].textback->active();
            return count;
        };
        const int wrongLetter = placed(cell);
        // Taken while the wrong letter is in the answer, so its return must raise the count by
        // exactly one.
        const int wrongShown = shown(wrongLetter);

        MoveLetter(game, QuotefallClueFor(cell, answer(cell)), wrongSquare);
        EXPECT_EQ(placed(cell), answer(cell));
        EXPECT_EQ(shown(wrongLetter), wrongShown + 1) << "the wrong letter is back above";

        const int rightShown = shown(answer(cell));
        TapTwice(game, wrongSquare);
        // An empty cell reads as something other than a capital.
        EXPECT_FALSE(IsCapital(placed(cell)));
        EXPECT_EQ(shown(answer(cell)), rightShown + 1);
    });
}

TEST_F(GameTest, AQuotefallRevealAfterAnAdvertIsChargedAgain) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::QUOTEFALLS1, kSection);
        game.Wait(5);
        SetCoins(0);
        setShowHintPopup();
        // Marks the store as already shown, so the reveal offers an advert at once.
        popup.showncoinstorefromhint = true;
        WrongQuotefall(game);
        ASSERT_EQ(info.RevealCoinorAd->textureIndex(), Info::kPayWithAdvert);
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), 0);
        EXPECT_EQ(Placed(), 2);

        SetCoins(100);
        game.Wait(5);
        // The advert pays for one reveal. With coins in hand again, the next one has its usual
        // price.
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
    });
}

TEST_F(GameTest, RevealingTheLastOpenCryptogramCellLeavesNoSelection) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::CRYPTOGRAMS1, kSection);
        const auto open = [](int cell) {
            return GetLetterInQuoteForCryptogramGeneral(cell) >= 'a' &&
                   GetCryptogramsGeneralSolvedLettersStatus(kSection, cell, Pack()) == 0;
        };
        // Searches backwards by turning the index round: with 100 cells and the last open one at
        // 92, First returns 7 and 99 - 7 is 92.
        const int last =
            QuoteCells - 1 - First(QuoteCells, [&](int at) { return open(QuoteCells - 1 - at); });
        for (int cell = 0; cell < last; ++cell) {
            // Looked up as the loop goes along, so it passes over given cells.
            if (!open(cell)) continue;
            TapLetterSquare(game, Grid::CryptogramSquareOfCell(cell));
            // The quote holds its letters in lower case, while the keys are capitals.
            TapKey(game, static_cast<char>(AsCapital(GetLetterInQuoteForCryptogramGeneral(cell))));
        }
        EXPECT_EQ(grid.starthighlightedLetter, Grid::CryptogramSquareOfCell(last))
            << "the typing moved on to it";
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        // With no cell left to fill there is nowhere for the selection to go.
        EXPECT_EQ(grid.starthighlightedLetter, Grid::kNoSquare);
        EXPECT_TRUE(IsCurrentPuzzleComplete());
    });
}

TEST_F(GameTest, CryptogramNumbersClashUntilTheirLettersAgree) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::CRYPTOGRAMS1, kSection);
        // Finds the next cell with the same letter. A match always lies after another cell, so 0
        // is free to mean none and fails the test in First.
        const auto twin = [](int cell) {
            for (int other = cell + 1; other < QuoteCells; ++other) {
                if (GetLetterInQuoteForCryptogramGeneral(other) == GetLetterInQuoteForCryptogramGeneral(cell))
                    return other;
            }
            return 0;
        };
        const int cell = First(
            QuoteCells, [&](int at) { return GetLetterInQuoteForCryptogramGeneral(at) >= 'a' && twin(at); });
        const auto enter = [&](int at, char letter) {
            TapLetterSquare(game, Grid::CryptogramSquareOfCell(at));
            TapKey(game, letter);
        };
        // Equal answers share a number, so two different letters clash whatever the right one is.
        // Typing Y in both ends the clash, since agreement is what counts and not correctness.
        enter(cell, 'X');
        enter(twin(cell), 'Y');
        EXPECT_TRUE(grid.cryptogramnumberclash[cell] && grid.cryptogramnumberclash[twin(cell)]);
        enter(cell, 'Y');
        EXPECT_EQ(std::ranges::count(grid.cryptogramnumberclash, true), 0);
    });
}

TEST_F(GameTest, SevenWordsGroupsComeBackAndFoundWordsStay) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::SEVENWORDS1, kSection);
        for (int group : GroupsOfWord(3)) game.Tap(grid.SevenWordsButtons[group]);
        // Word 3 is found by tapping its groups, and they must stay out of play from here on.
        const int found = std::ssize(GroupsOfWord(3));
        EXPECT_EQ(Placed(), found);

        // The hint saves while its popup has every button disabled.
        EXPECT_EQ(BuyHint(game, info.RevealALetterButton), getcostperreveal());
        EXPECT_EQ(Placed(), found);

        // One group of another word is only an unfinished attempt, so it has to come back while
        // the found word's groups stay out.
        game.Tap(grid.SevenWordsButtons[GroupsOfWord(0).back()]);
        EXPECT_EQ(Placed(), found + 1);
        game.Tap(grid.SevenWordsAnswerBarXButton);
        game.Tap(info.pauseButton);
        Dismiss(game);
        EXPECT_EQ(Placed(), found);

        const int coins = Coins;
        // The handler is called directly because the buttons of a found word are disabled and
        // would not take a tap.
        for (int group : GroupsOfWord(3)) Grid::SevenWordsButtonPressed(group);
        EXPECT_EQ(Coins, coins) << "a found answer pays once";
    });
    Play([](Driver& game) {
        OpenQuietly(game, Packs::SEVENWORDS1, kSection);
        // After the restart only the found word's groups are out of play, and word 0 still shows
        // every other letter from the reveal bought earlier.
        EXPECT_EQ(Placed(), std::ssize(GroupsOfWord(3)));
        EXPECT_EQ(grid.SevenWordsAnswerText[0]->text(),
                  GetSevenWordsGeneralAnswer(kSection, 0, PatternEveryOtherLetter, Pack()));
    });
}

}  // namespace

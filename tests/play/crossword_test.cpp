/*
 * Plays crosswords and one-word puzzles by taps and checks the selection, the letter tiles, the
 * coins and the saved status. The small helpers read the game's global state: Pool gives the
 * letters on offer, NeededLetters those the selected word still lacks, and Type joins the two by
 * tapping tiles. Play launches the game, so a test with two Plays also checks what was saved
 * between them. Tests of the Crossword class run once for each kind of pack, the others on packs
 * of their own choosing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/example.h"
#include "play/play_moves.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/settings.h"
#include "progress/solved_cells.h"
#include "progress/words.h"

namespace {

using namespace PlayerProgress;

// Width and height, from the squarest to the tallest: 3:4, 9:16 and 6:13.
constexpr std::pair<int, int> kScreens[] = {{768, 1024}, {540, 960}, {450, 975}};

// The first section of a tower's first chapter, and one away from the corner of the other maps.
int SampleSection(Packs pack) {
    if (!VariableAnyTower(pack)) return 12;
    // The chapter lookup is given no pack, so the caller must have made the tower the current pack
    // beforehand.
    int section = 0;
    while (TextDataCreator::getTowerChapterNumberFromPuzzleNumber(section) != 1) ++section;
    return section;
}

void OpenSample(Driver& game, Packs pack) {
    // Set just for the chapter lookup in SampleSection, and cleared again so that the puzzle is
    // opened from a neutral state.
    packState.puzzleplaying = pack;
    const int section = SampleSection(pack);
    packState.puzzleplaying = Packs::NONE;
    OpenQuietly(game, pack, section);
}

// A tile that has been used is hidden and drops out, so the string shrinks as letters are placed
// and keeps the order of the tiles.
std::string Pool() {
    std::string letters;
    for (const Titles::AnswerTiles& tile : titles.answertile) {
        if (tile.shown()) letters += tile.letter();
    }
    return letters;
}

// Squares already solved by a crossing word are left out, so this can be shorter than the word,
// and it is empty once the word is solved. Letters typed but not accepted still count as needed.
std::string NeededLetters() {
    std::string letters;
    for (const int square : Grid::SelectedSquares()) {
        if (!Grid::IsSquareSolved(square)) letters += static_cast<char>(grid.tile[square].letter);
    }
    return letters;
}

// Taps the first shown tile with each letter. A tapped tile hides, so a double letter takes two
// different tiles. A failed assertion leaves only this function, and the calling test goes on.
void Type(Driver& game, std::string_view letters) {
    for (const char letter : letters) {
        const auto tile = std::ranges::find_if(
            titles.answertile, [=](const auto& each) { return each.shown() && each.letter() == letter; });
        ASSERT_NE(tile, titles.answertile.end()) << "no tile for " << letter;
        game.Tap(tile->answerbutton);
    }
}

// The first square alone does not name a word, because an across and a down word can start on the
// same one.
std::pair<int, bool> SelectedWord() {
    return {grid.starthighlightedLetter, grid.horizontalhighlight};
}

class Crossword : public GameTest, public ::testing::WithParamInterface<Packs> {};

TEST_P(Crossword, IsSolvedByTapsAndStaysSolved) {
    Play([](Driver& game) {
        OpenSample(game, GetParam());
        const int section = playState.validGrids[0];
        Solve(game);
        EXPECT_EQ(StatusOf(GetParam(), section), StatusComplete);
        EXPECT_GE(NumberOfWordsFound, TextDataCreator::getNumWords(section));
        Dismiss(game);
    });
    Play([](Driver&) {
        // No puzzle is opened in this second launch. The pack is made current by hand, and the
        // status can only come from the save.
        packState.puzzleplaying = GetParam();
        EXPECT_EQ(StatusOf(GetParam(), SampleSection(GetParam())), StatusComplete);
    });
}

TEST_P(Crossword, TheArrowsVisitEveryClueOnceInBothDirections) {
    Play([](Driver& game) {
        OpenSample(game, GetParam());
        std::vector<std::pair<int, bool>> visited;
        // One tap for each word, so the last tap must come round to the first word again. With
        // words A, B and C, the forward taps end on A, and the backward ones then give C, B and A.
        for (int clue = 0; clue < TextDataCreator::getNumWords(playState.validGrids[0]); ++clue) {
            EXPECT_EQ(std::ranges::count(visited, SelectedWord()), 0);
            EXPECT_NE(titles.puzzleTitle.label->text(), "ERROR");
            visited.push_back(SelectedWord());
            game.Tap(titles.nextcluebox);
        }
        EXPECT_EQ(SelectedWord(), visited.front());
        for (; !visited.empty(); visited.pop_back()) {
            game.Tap(titles.prevcluebox);
            EXPECT_EQ(SelectedWord(), visited.back());
        }
    });
}

// Whatever the kind's shape, solving the section again ends its replay.
TEST_P(Crossword, AReplayEndsWhenTheSectionIsSolvedAgain) {
    Play([](Driver& game) {
        OpenSample(game, GetParam());
        // The replay is asked for directly, and two frames later it must be under way. Otherwise
        // the solving below would be an ordinary one.
        playState.TTStatus = ReplayStatus::Requested;
        game.Step(2);
        ASSERT_EQ(playState.TTStatus, ReplayStatus::Playing);
        Solve(game);
        AwaitPopup(game, Popup::popupid::PUZZLE_REPLAY_SECTION_WON);
        EXPECT_EQ(playState.TTStatus, ReplayStatus::Finished);
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, Crossword,
                         ::testing::Values(Packs::RARURIZ1, Packs::DAILYDIAMOND1, Packs::TOWER1,
                                           Packs::BRITISHCRYPTICS1, Packs::DTC),
                         [](const auto& test) { return fmt::format("Pack{}", ToInt(test.param)); });

TEST_F(GameTest, TheSquareUnderThePointerIsSelectedRightUpToItsCorners) {
    for (const auto& [width, height] : kScreens) {
        options.width = width;
        options.height = height;
        Play([](Driver& game) {
            for (const Packs pack : {Packs::RARURIZ1, Packs::BRITISHCRYPTICS1}) {
                OpenQuietly(game, pack, 12);
                for (int square = 0; square < Grid::ActiveGeometry().squareCount(); ++square) {
                    if (grid.tile[square].isBlock()) continue;
                    const VkSprite* back = grid.tile[square].textback;
                    const engine::Camera& camera = example.gridFontRenderer->renderingCamera()->camera();
                    // Fractions of the square's size from its centre, where 0.5 would be the very
                    // edge. The two values give points close to two opposite corners.
                    for (const float corner : {-0.42f, 0.42f}) {
                        // Each tap starts from the full view, whatever the tap before it did to
                        // the camera. The camera is held by reference, so the point is worked out
                        // from its present place.
                        Grid::SetGridFullView();
                        game.Tap(
                            camera.WorldToScreen(Vec2(back->node().ToWorld(Vec3(corner * back->size, 0)))));
                        ASSERT_EQ(grid.lastinitialhighlightedLetter, square)
                            << ToInt(pack) << " at " << example.realAspectRatio;
                        ASSERT_GE(Grid::PlaceInSelectedWord(square), 0);
                    }
                }
            }
        });
    }
}

TEST_F(GameTest, AWrongWordIsRefusedUntilItsLettersAreTakenBack) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, 12);
        const std::vector<int> squares = Grid::SelectedSquares();
        const std::string answer = NeededLetters();
        const std::string pool = Pool();
        ASSERT_EQ(pool.size(), 12u);
        // The pool's first letter differs from the answer's, so typing the pool from its start is
        // sure to make a wrong word.
        EXPECT_NE(pool[0], answer[0]);

        const int coins = Coins;
        // One letter more than fits. For an answer of five letters six are tapped, five tiles are
        // used up, and seven of the twelve must remain.
        Type(game, pool.substr(0, answer.size() + 1));
        EXPECT_EQ(Pool(), pool.substr(answer.size())) << "a full word takes no more letters";
        EXPECT_EQ(NeededLetters(), answer);
        EXPECT_EQ(Coins, coins);

        // Tapping a filled square gives its letter back, and the tile returns to its old place, so
        // the pool must match the first reading exactly.
        for (const int square : squares) game.Tap(grid.tile[square].textback);
        EXPECT_EQ(Pool(), pool);
        Type(game, answer);
        EXPECT_TRUE(std::ranges::all_of(squares, Grid::IsSquareSolved));
        EXPECT_EQ(Coins, coins + RewardForFindingWord);
        // A word that is found passes the selection on to another.
        EXPECT_NE(Grid::SelectedSquares(), squares);

        game.Tap(titles.prevcluebox);
        game.Tap(grid.tile[squares[1]].textback);
        // Whichever word the tap selects, tiles are on offer exactly when that word still lacks
        // letters.
        EXPECT_EQ(Pool().empty(), NeededLetters().empty());
    });
}

TEST_F(GameTest, TheLastWordIsFoundEvenWhereItSharesItsFirstSquare) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, 12);
        const auto skipped = SelectedWord();
        const std::vector<int> squares = Grid::SelectedSquares();
        // Looks for a square in the selected word with no open square above or below it. No down
        // word runs through it, so leaving it blank leaves just this one across word unsolved.
        // Rows are 11 squares wide, hence the steps of 11 and the 121 squares in all.
        const int blank = *std::ranges::find_if(squares, [](int square) {
            return (square < 11 || grid.tile[square - 11].isBlock()) && grid.tile[square + 11].isBlock();
        });
        for (int square = 0; square < 121; ++square) {
            if (square != blank) SetSolvedGridStatus(Grid::CellOf(square), 1, 0, 0, 11, 0);
        }
        // With one word left, both arrows must come back to the word they started from, and it now
        // lacks a single letter.
        for (const NuiButton* arrow : {titles.nextcluebox, titles.prevcluebox}) {
            game.Tap(arrow);
            EXPECT_EQ(SelectedWord(), skipped);
            EXPECT_EQ(grid.answerlength, 1);
        }
    });
}

TEST_F(GameTest, ANewSelectionEmptiesEveryPlaceOfATowerWord) {
    Play([](Driver& game) {
        OpenSample(game, Packs::TOWER1);
        // Filling the whole array first leaves no place empty, so the thirteen counted below were
        // all cleared by the new selection, even those past the end of a shorter word.
        grid.answergiven.fill('Q');
        game.Tap(titles.nextcluebox);
        EXPECT_EQ(std::ranges::count(grid.answergiven, Grid::kEmptyPlace), 13);
    });
}

TEST_F(GameTest, APopupKeepsTapsFromEveryTile) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::BRITISHCRYPTICS1, 0);
        ASSERT_EQ(Pool().size(), 14u);
        game.Back();
        AwaitPopup(game, Popup::popupid::MAIN_GAME_PAUSE);
        for (const Titles::AnswerTiles& tile : titles.answertile)
            EXPECT_FALSE(tile.answerbutton->touchable());
        Dismiss(game);
        // The last of the fourteen tiles, so closing the popup has to free the row right to its
        // end.
        EXPECT_TRUE(titles.answertile[13].answerbutton->touchable());
    });
}

// The launch ends before the next frame, which would count the errors that these log.
TEST_F(GameTest, ATileNumberOutsideThePoolIsReportedUnderItsLabelAndDoesNothing) {
    Play([](Driver&) {
        // The numbers tried are the first one past the end and the last one before the start.
        EXPECT_EQ(Titles::AnswerTilePressed(Titles::kTileCount, 0), 0);
        Titles::setAnswerTileLetter(-1, 'A');
        Titles::AnswerTileEnded(Titles::kTileCount);
        Titles::AnswerTileTouched(-1);
    });
}

TEST_F(GameTest, OneWordPuzzlesKeepTheirGivenLettersWhenSelectedAgain) {
    Play([](Driver& game) {
        for (const Packs mode : {Packs::MISSINGLETTERS, Packs::FOTD}) {
            OpenQuietly(game, mode, 0);
            const std::string needed = NeededLetters();
            // Missing letters gives some of its word away, so fewer letters are needed than there
            // are squares. The fact of the day gives none, and the two counts agree.
            EXPECT_EQ(needed.size() < Grid::SelectedSquares().size(), mode == Packs::MISSINGLETTERS);

            Type(game, Pool().substr(0, 1));
            // Selecting the row again takes the typed letter back: the full count is needed once
            // more and every tile is on offer. Given letters must not be added to that count.
            game.Tap(grid.gridtouch);
            EXPECT_EQ(grid.answerlength, std::ssize(needed));
            EXPECT_EQ(std::ssize(Pool()), Grid::ActiveGeometry().poolSize);

            // Solve then has to cope with a word that already holds a letter.
            Type(game, Pool().substr(0, 1));
            Solve(game);
            EXPECT_TRUE(IsCurrentPuzzleComplete());
        }
    });
}

// Both open from the map view. The fact of the day's row comes from the first section's place, far to the
// left, as a crossword's section does; missing letters' row grows where it stands, near the middle.
TEST_F(GameTest, OnlyTheFactOfTheDaysRowComesFromTheMap) {
    Play([](Driver& game) {
        for (const Packs mode : {Packs::FOTD, Packs::MISSINGLETTERS}) {
            OpenQuietly(game, mode, 0);
            Grid::setViewMode(1, 1);
            // Places the sprites at once for the view just set. No frame passes in between, so the
            // position read next is the one on the map.
            Grid::ProcessLetterSprites();
            const float onMap = Grid::SquareContainer().localPosition().x;
            Grid::setViewMode(0, 0);
            Grid::ProcessLetterSprites();

            if (mode == Packs::FOTD) {
                EXPECT_LT(onMap, -250);
            } else {
                EXPECT_GT(onMap, -50);
            }
        }
    });
}

TEST_F(GameTest, ATapJustAboveAOneWordRowTakesBackTheLetterUnderIt) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::FOTD, 0);
        std::vector<int> places;
        for (const int square : Grid::SelectedSquares()) {
            if (!Grid::IsSquareSolved(square)) places.push_back(square);
        }
        // With at least three letters to find, the two typed below cannot complete the word and
        // have it judged.
        ASSERT_GE(places.size(), 3u);
        Type(game, Pool().substr(0, 2));
        ASSERT_NE(grid.answergiven[places[1]], Grid::kEmptyPlace);

        const VkSprite* back = grid.tile[places[1]].textback;
        const engine::Camera& camera = example.gridFontRenderer->renderingCamera()->camera();
        // The square reaches 0.5 of its size from its centre, so 0.85 lies 0.35 of a square above
        // its upper edge.
        game.Tap(camera.WorldToScreen(Vec2(back->node().ToWorld(Vec3(Vec2(0, 0.85f) * back->size, 0)))));
        EXPECT_EQ(grid.answergiven[places[1]], Grid::kEmptyPlace);
        EXPECT_NE(grid.answergiven[places[0]], Grid::kEmptyPlace) << "the rest of the word stays";
    });
}

TEST_F(GameTest, EveryCrypticClueFitsTheTwoLinesAboveTheTiles) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::BRITISHCRYPTICS1, 0);
        NuiFlowingText& title = *titles.puzzleTitle.label;
        for (int section = 0; section < Grid::ActiveGeometry().sections; ++section) {
            Grid::MoveToSection(section);
            Grid::highlightfirstemptyclue();
            for (int clue = 0; clue < TextDataCreator::getNumWords(section); ++clue) {
                // Brings the label up to date, so that the lines counted belong to the clue just
                // selected.
                title.SyncIfRequired();
                EXPECT_LE(title.numLines(), 2) << title.text();
                Grid::highlightnextclue();
            }
        }
    });
}

TEST_F(GameTest, AChangeOfStyleRecoloursThePuzzleOnScreen) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, 12);
        const Grid::gridTile& selected = grid.tile[grid.starthighlightedLetter];
        // Changes away from the style and then back, so both directions are seen. The outline
        // belongs to style 5 and the title's shadow to style 0.
        for (const int style : {5, 0}) {
            Setvisualstyle(style);
            game.Step(2);
            EXPECT_EQ(grid.background->textureIndex(), style);
            EXPECT_EQ(selected.squareoutline->active(), style == 5);
            EXPECT_EQ(selected.textback->color, grid.entercol);
            EXPECT_EQ(titles.puzzleTitle.shadow->colour().a > 0, style == 0);
        }
    });
}

}  // namespace

// Putting a tile's letter into the selected word, and checking the word once it is full.
#include <algorithm>

#include "data/store/climber.h"
#include "game/achievements.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/event_progress.h"
#include "progress/solved_cells.h"
#include "progress/words.h"
#include "support/try.h"

namespace Titles {
namespace {

using Grid::kEmptyPlace;

// Emerge timers: a placed letter grows in at once, and a solved word's letters pulse one after another.
constexpr float kGrowIn = 1;
constexpr float kFirstPulse = 102;
constexpr float kPulseStagger = 0.5f;

// Answers `length` itself when no place is empty, which the callers treat as a full word. `length`
// must not exceed the size of answergiven.
int FirstEmptyPlace(int length) {
    const auto begin = grid.answergiven.begin();
    return static_cast<int>(std::find(begin, begin + length, kEmptyPlace) - begin);
}

void EnterClimberLetter(AnswerTiles& tile) {
    const int answerLength =
        TextDataCreator::GetCrosswordClimberAnswerLength(PlayerProgress::CrosswordClimberClueOn);
    // The clamp keeps the search inside answergiven. A length of 0 makes place equal to length, so
    // the press is dropped with the tile still on show.
    const int length = std::clamp(answerLength, 0, Grid::kMaxWordLength);
    const int place = FirstEmptyPlace(length);
    if (place == length) return;
    grid.answergiven[place] = tile.letter();
    Grid::CCanswergiventoputtontext();
    tile.SetShown(false);
    Grid::ClimbOnIfAnswered();
}

// The solution as the grid holds it, not what the player has entered.
std::string AnswerOf(const std::vector<int>& squares) {
    std::string answer;
    for (const int square : squares) answer += static_cast<char>(grid.tile[square].letter);
    return answer;
}

// Moves the selection's cursor to the first empty place, or just past the word.
void CountProgress(const std::vector<int>& squares) {
    const int step = grid.horizontalhighlight ? 1 : Grid::ActiveGeometry().columns;
    grid.answerprogress = FirstEmptyPlace(std::ssize(squares));
    // Down from square 30 in 13 columns with place 2 empty, this is 30 + 2 * 13 = 56. For a full
    // word it may lie off the grid, so it must not be used as an index then.
    grid.firstletterintanswerword = squares.front() + grid.answerprogress * step;
}

// The order matters. SetGridFullView clears the selection but remembers its start, from which
// highlightnextclue goes on, and the statistics read horizontalhighlight before the next word can
// turn it. `squares` is a list made earlier, so clearing the selection leaves it whole.
void AcceptWord(const std::vector<int>& squares, const std::string& word) {
    const Grid::Geometry& shape = Grid::ActiveGeometry();
    // A three-letter word gets 102, 102.5 and 103.
    float timer = kFirstPulse;
    for (const int square : squares) {
        PlayerProgress::SetSolvedGridStatus(Grid::CellOf(square), 1, shape.ColumnOf(square),
                                            shape.RowOf(square), shape.columns, timer);
        timer += kPulseStagger;
    }
    PlayerProgress::SaveCurrentPuzzle();
    PlayerProgress::IncreaseNumberOfWordsFound();
    Grid::SetGridFullView();
    Grid::getGridLetters();
    PlayerProgress::SetStatsForAFoundWord(word, grid.horizontalhighlight);
    Achievements::seeIfAchievement();
    Grid::highlightnextclue();
}

void EnterLetter(AnswerTiles& tile, const std::vector<int>& squares, int preferred) {
    const std::string answer = AnswerOf(squares);
    const int length = std::ssize(squares);
    // Solved squares count as filled. With only the middle of CAT solved, answergiven reads *A*,
    // so the first press goes to place 0 and the next to place 2.
    for (int place = 0; place < length; ++place) {
        if (Grid::IsSquareSolved(squares[place])) grid.answergiven[place] = answer[place];
    }
    CountProgress(squares);
    const int place = preferred == kNextPlace ? grid.answerprogress : preferred;
    // With no place left, the tile stays on show.
    if (place >= length) return;

    tile.SetShown(false);
    grid.answergiven[place] = tile.letter();
    grid.tile[squares[place]].ShowGlyph(tile.letter(), 0);
    PlayerProgress::LetterEmergeTimers[squares[place]] = kGrowIn;
    CountProgress(squares);
    // The solved letters were filled in above, so the whole word can be compared; a wrong or
    // partly filled one simply stays.
    if (std::ranges::equal(answer, std::span(grid.answergiven).first(length))) AcceptWord(squares, answer);
}

}  // namespace

// Answers 1 when a word was selected, even if it had no place left, and 0 for a refused tile, a
// climber letter or no selection. Codewords and cryptograms give their own answer.
int AnswerTilePressed(int tilenum, int preferred) {
    if (!IsTile("1", tilenum)) return 0;
    const Packs pack = packState.puzzleplaying;
    if (AnyCodewords()) return CodewordsAnswerTilePressed(tilenum, preferred, pack);
    if (AnyCryptograms()) return CryptogramAnswerTilePressed(tilenum, pack);

    AnswerTileEnded(tilenum);
    Sfx::Play("selectletter");
    if (pack == Packs::CROSSWORDCLIMBER) {
        EnterClimberLetter(titles.answertile[tilenum]);
        return 0;
    }
    const std::vector<int> squares = Grid::SelectedSquares();
    if (squares.empty()) return 0;
    EnterLetter(titles.answertile[tilenum], squares, preferred);
    return 1;
}

}  // namespace Titles

/*
 * Works the bin and reveal hints on the letter tiles, for crosswords and for the climber. A bin
 * first clears the letters that are not yet fixed, collects the ones the answer still needs and
 * shows one tile for each. A reveal picks a place, puts the right letter there and takes its tile
 * out of the pool. Both share grid.answergiven, where kEmptyPlace marks a gap, and the shown state
 * of the tiles.
 */
#include "play/hints/word_hints.h"

#include <ranges>
#include <span>

#include "data/text_data_creator.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/event_progress.h"
#include "progress/solved_cells.h"

namespace Titles {
namespace {

using Grid::kEmptyPlace;

constexpr float kRevealDelay = 1.5f;
constexpr int kNone = -1;

std::span<AnswerTiles> Pool() {
    return std::span(titles.answertile).first(Grid::ActiveGeometry().poolSize);
}

// Leaves one tile on show for each of these letters.
void KeepOnlyTilesFor(std::string needed) {
    // Each match is struck from the local copy, so repeated letters are counted. With "EEL" needed
    // and E, E, E, L in the pool, the first two E tiles and the L stay and the third E is hidden.
    for (AnswerTiles& tile : Pool()) {
        const std::size_t at = needed.find(tile.letter());
        tile.SetShown(at != std::string::npos);
        if (at != std::string::npos) needed.erase(at, 1);
    }
}

int ShownTileWith(char letter) {
    for (int tile = 0; tile < std::ssize(Pool()); ++tile) {
        if (Pool()[tile].shown() && Pool()[tile].letter() == letter) return tile;
    }
    return kNone;
}

char AnswerAt(int square) {
    return TextDataCreator::getLetter(Grid::CellOf(square));
}

// The first unsolved place of the word that holds that character, which may be kEmptyPlace.
int FirstUnsolvedPlace(const std::vector<int>& squares, std::optional<char> holding = {}) {
    // Without a character to look for, the first unsolved place counts whatever it holds.
    for (int place = 0; place < std::ssize(squares); ++place) {
        if (!Grid::IsSquareSolved(squares[place]) && (!holding || grid.answergiven[place] == *holding))
            return place;
    }
    return kNone;
}

// Answers the tile that got the letter.
int TakeBack(const std::vector<int>& squares, int place) {
    const Grid::Geometry& window = Grid::ActiveGeometry();
    return Grid::ReturnALetterToThePool(window.ColumnOf(squares[place]), window.RowOf(squares[place]), place,
                                        grid.answergiven[place]);
}

std::string ClimberAnswer() {
    const std::string answer =
        TextDataCreator::GetCrosswordClimberAnswer(PlayerProgress::GetCrosswordClimberClueOnIntroOrPlay());
    // The cut keeps the places within the longest word that the grid allows.
    return answer.substr(0, Grid::kMaxWordLength);
}

}  // namespace

void BinForCrosswords() {
    // The typed letters go first, because the tiles are then chosen for each unsolved square of
    // the word, whether or not it held a letter.
    grid.answerprogress = 0;
    grid.answergiven.fill(kEmptyPlace);
    Grid::getGridLetters();

    std::string needed;
    for (int square : Grid::SelectedSquares()) {
        if (!Grid::IsSquareSolved(square)) needed += AnswerAt(square);
    }
    KeepOnlyTilesFor(needed);
}

void BinForClimber() {
    const std::string answer = ClimberAnswer();
    std::string needed;
    for (int place = 0; place < std::ssize(answer); ++place) {
        // A locked place keeps its letter and needs no tile. Another letter goes back to the pool
        // before the tiles are chosen.
        if (grid.answerlocked[place]) continue;
        if (grid.answergiven[place] != kEmptyPlace) Grid::CrosswordClimberPutALetterBack(place);
        needed += answer[place];
    }
    KeepOnlyTilesFor(needed);
}

bool RevealALetterForCrosswords() {
    const std::vector<int> squares = Grid::SelectedSquares();
    // A gap is filled first. With no gap left, the letter in the first unsolved place is taken
    // back to make room.
    int place = FirstUnsolvedPlace(squares, kEmptyPlace);
    if (place == kNone) {
        place = FirstUnsolvedPlace(squares);
        if (place == kNone) return false;
        TakeBack(squares, place);
    }

    const int square = squares[place];
    int tile = ShownTileWith(AnswerAt(square));
    if (tile == kNone) {
        // The needed letter may be sitting in another unsolved place. For CAT with the sole A
        // typed in the first place, the first gap is the second place; the A is taken back from
        // the first and then pressed into the second.
        const int misplaced = FirstUnsolvedPlace(squares, AnswerAt(square));
        if (misplaced != kNone) tile = TakeBack(squares, misplaced);
        if (tile == kNone) return false;
    }

    AnswerTilePressed(tile, place);
    const Grid::Geometry& window = Grid::ActiveGeometry();
    PlayerProgress::SetSolvedGridStatus(Grid::CellOf(square), 1, window.ColumnOf(square),
                                        window.RowOf(square), window.columns, kRevealDelay);
    return true;
}

bool RevealALetterForClimber() {
    const std::string answer = ClimberAnswer();
    // The view ends with the answer, so gaps beyond a short word do not count. A full row has
    // nothing to reveal.
    const std::size_t place = std::string_view(grid.answergiven.data(), answer.size()).find(kEmptyPlace);
    if (place == std::string_view::npos) return false;

    grid.answergiven[place] = answer[place];
    // The lock makes BinForClimber leave this letter where it is.
    grid.answerlocked[place] = true;
    Grid::CCanswergiventoputtontext();
    // Hides a single tile, searching from the end of the pool, so that a second copy of the letter
    // stays available.
    for (AnswerTiles& tile : Pool() | std::views::reverse) {
        if (!tile.shown() || tile.letter() != answer[place]) continue;
        tile.SetShown(false);
        break;
    }
    Grid::ClimbOnIfAnswered();
    return true;
}

}  // namespace Titles

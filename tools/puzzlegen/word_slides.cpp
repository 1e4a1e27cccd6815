// Word slides: a small crossword whose letters wait on the border, each at an end of its own row or column.
#include <algorithm>
#include <optional>

#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/prices.h"

namespace puzzlegen {

namespace {

constexpr int packs = 10;
constexpr int side = 8;
constexpr char nothing = '&';
constexpr LatticeStyle style{.side = side - 2,
                             .fewestWords = 4,
                             .mostWords = 6,
                             .mostThreeLetterWords = 2,
                             .fewestLetters = 17,
                             .mostLetters = 23,
                             .symmetric = false};

// Top, bottom, left and right: the order in which the game looks for a square's tile.
std::array<int, 4> EndsOf(int square) {
    const int column = square % side;
    const int rowStart = square - column;
    return {column, column + side * (side - 1), rowStart, rowStart + side - 1};
}

struct Board {
    std::string squares = std::string(side * side, nothing);
    // The inner squares that hold letters, column by column as the game visits them.
    std::vector<int> targets;

    explicit Board(const Grid& grid) {
        for (int column = 0; column < grid.side; ++column) {
            for (int row = 0; row < grid.side; ++row) {
                const char letter = grid.squares[row * grid.side + column];
                if (letter == block) continue;
                targets.push_back((row + 1) * side + column + 1);
                squares[targets.back()] = letter;
            }
        }
    }
};

// Finds a free end for the target, moving other tiles along if need be. `owners` maps an end to its target.
bool Seat(int target, std::map<int, int>& owners, std::vector<int>& visited, Random& random) {
    std::array<int, 4> ends = EndsOf(target);
    random.Shuffle(ends);
    for (const int end : ends) {
        if (std::ranges::count(visited, end) > 0) continue;
        visited.push_back(end);
        if (owners.contains(end) && !Seat(owners[end], owners, visited, random)) continue;
        owners[end] = target;
        return true;
    }
    return false;
}

// The ways of sliding the tiles onto the targets from `first` on, or only the game's first-fit way.
int Solutions(Board& board, size_t first, bool firstFitOnly) {
    if (first == board.targets.size()) return 1;
    const char letter = board.squares[board.targets[first]];
    int count = 0;
    for (const int end : EndsOf(board.targets[first])) {
        if (board.squares[end] != letter) continue;
        board.squares[end] = nothing;
        count += Solutions(board, first + 1, firstFitOnly);
        board.squares[end] = letter;
        if (firstFitOnly) break;
    }
    return count;
}

// Hints compare tiles, not letters, so only one way of sliding them may spell the words. That also rules out
// a line with the same letter at both ends.
std::optional<Board> WithTiles(const Grid& grid, Random& random) {
    for (int tries = 0; tries < 20; ++tries) {
        Board board(grid);
        std::vector<int> order = board.targets;
        random.Shuffle(order);
        std::map<int, int> owners;
        for (const int target : order) {
            std::vector<int> visited;
            if (!Seat(target, owners, visited, random)) return std::nullopt;
        }
        for (const auto& [end, target] : owners) board.squares[end] = board.squares[target];
        if (Solutions(board, 0, false) == 1 && Solutions(board, 0, true) == 1) return board;
    }
    return std::nullopt;
}

}  // namespace

void BuildWordSlides(Job& job) {
    const Bank bank(job.content);
    const std::vector<Grid> lattices = MakeLattices(style, 60);
    InParallel(packs, [&](int pack) {
        const std::string name = PackName("WordSlides", pack);
        Random random(name);
        Filler filler(bank, random);
        std::vector<Grid> grids(packSize);
        DataFile file;
        for (int puzzle = 0; puzzle < packSize; ++puzzle) {
            FillRules rules{.hardest = Level::Common};
            BanNeighbours(rules, grids, packColumns, puzzle);
            std::optional<Board> board;
            grids[puzzle] = filler.Make(lattices, rules, {}, [&](const Grid& grid) {
                return (board = WithTiles(grid, random)).has_value();
            });
            for (int row = 0; row < side; ++row)
                file.AddFixed("ROW", board->squares.substr(row * side, side));
        }
        AddPackTables(file, job, "WordSlides", pack);
        job.Write(name, file);
    });
}

}  // namespace puzzlegen

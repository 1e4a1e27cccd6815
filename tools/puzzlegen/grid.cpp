/*
 * Finds the numbered word slots in a square of characters, and makes empty lattices by opening a
 * regular pattern and blocking squares of it at random. A Grid stores only its side and squares,
 * so Slots scans them afresh on each call, and the counting, tidying and checking helpers work
 * from its result. MakeLattices keeps a random change only if IsSound passes it, and collects the
 * grid once Suits accepts it and it is new.
 */
#include "puzzlegen/grid.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "puzzlegen/random.h"

namespace puzzlegen {

namespace {

// What the game's clue lists and one-letter clue numbers can hold.
constexpr int mostWordsOneWay = 15;
constexpr int highestClueNumber = 26;

// A square counts 0, 1 or 2, as it lies in at most one across and one down slot; 2 marks a
// crossing.
std::vector<int> WordsThroughSquares(const Grid& grid, const std::vector<Slot>& slots) {
    std::vector<int> counts(grid.squares.size());
    for (const Slot& slot : slots) {
        for (int i = 0; i < slot.length; ++i) ++counts[slot.Square(i)];
    }
    return counts;
}

// Blocks the open squares that no word passes through.
void Tidy(Grid& grid) {
    // One pass is enough: an open square in no slot has no open neighbour, so blocking it shortens
    // no word.
    const std::vector<int> counts = WordsThroughSquares(grid, grid.Slots());
    for (size_t square = 0; square < counts.size(); ++square) {
        if (counts[square] == 0) grid.squares[square] = block;
    }
}

// Blocks the whole open region around a square. The exchange marks a square while testing it,
// which ends the recursion. The bounds test must come first, because column -1 would otherwise
// index into the row above.
void Flood(Grid& grid, int row, int column) {
    if (row < 0 || column < 0 || row >= grid.side || column >= grid.side) return;
    if (std::exchange(grid.squares[row * grid.side + column], block) == block) return;
    for (const int step : {-1, 1}) {
        Flood(grid, row + step, column);
        Flood(grid, row, column + step);
    }
}

bool IsConnected(Grid grid) {
    const int first = static_cast<int>(grid.squares.find(unfilled));
    Flood(grid, first / grid.side, first % grid.side);
    return grid.squares.find(unfilled) == grid.squares.npos;
}

bool IsSound(const Grid& grid) {
    const std::vector<Slot> slots = grid.Slots();
    const std::vector<int> counts = WordsThroughSquares(grid, slots);
    // Half of the letters rounded down, and at least two, must be crossed: 2 of 3, 3 of 7, 5 of
    // 11. Slots also reports two-letter runs, which the length test rejects here.
    const auto isFair = [&counts](const Slot& slot) {
        int crossed = 0;
        for (int i = 0; i < slot.length; ++i) crossed += counts[slot.Square(i)] == 2;
        return slot.length >= 3 && crossed >= std::max(2, slot.length / 2);
    };
    return !slots.empty() && std::ranges::all_of(slots, isFair) && IsConnected(grid);
}

// The grid needs at least one slot, as IsSound ensures, because slots.back() is read. That slot
// carries the highest number, since numbers never fall in reading order.
bool Suits(const Grid& grid, const LatticeStyle& style) {
    const std::vector<Slot> slots = grid.Slots();
    const auto between = [&slots](int shortest, int longest) {
        return std::ranges::count_if(
            slots, [=](const Slot& s) { return s.length >= shortest && s.length <= longest; });
    };
    const auto words = std::ssize(slots);
    const auto across = std::ranges::count_if(slots, &Slot::across);
    const auto letters = std::ranges::count(grid.squares, unfilled);
    return words >= style.fewestWords && words <= style.mostWords && between(3, style.longestWord) == words &&
           between(10, grid.side) <= style.mostLongWords && between(3, 3) <= style.mostThreeLetterWords &&
           letters >= style.fewestLetters && letters <= style.mostLetters &&
           std::max(across, words - across) <= mostWordsOneWay && slots.back().number <= highestClueNumber;
}

// Words on every other row and column. Most start at the edge, which gives more crossed first letters.
Grid OpenLattice(const LatticeStyle& style, Random& random) {
    // Parity 0 opens rows 0, 2, 4 and so on, the edge among them; parity 1 opens rows 1, 3, 5. A
    // square whose row and column both miss their parity stays a block.
    const int rowParity = random.Below(3) == 0;
    const int columnParity = random.Below(3) == 0;
    const int centre = style.side / 2;
    Grid grid = Grid::Blocks(style.side);
    for (int row = 0; row < style.side; ++row) {
        for (int column = 0; column < style.side; ++column) {
            const bool inside = std::abs(row - centre) + std::abs(column - centre) <= style.radius;
            if (inside && (row % 2 == rowParity || column % 2 == columnParity))
                grid.squares[row * style.side + column] = unfilled;
        }
    }
    Tidy(grid);
    return grid;
}

// Blocks a square in the longer of two random slots, so that long words tend to be broken first.
// With symmetry its half-turn partner goes too: on a side of 11, square 3 pairs with 120 - 3 =
// 117, and the centre, 60, with itself.
Grid WithAnotherBlock(Grid grid, bool symmetric, Random& random) {
    const std::vector<Slot> slots = grid.Slots();
    const Slot& first = random.Pick(slots);
    const Slot& second = random.Pick(slots);
    const Slot& slot = first.length >= second.length ? first : second;
    const int square = slot.Square(random.Below(slot.length));
    grid.squares[square] = block;
    if (symmetric) grid.squares[grid.squares.size() - 1 - square] = block;
    Tidy(grid);
    return grid;
}

}  // namespace

// A slot starts at an open square with the edge or a block before it. Across is tried before down,
// and the number rises once per square that starts a slot, so two slots from one square share it.
// A fully open 3 by 3 grid gives across 1, down 1, down 2, down 3, across 4 and across 5.
std::vector<Slot> Grid::Slots() const {
    std::vector<Slot> slots;
    int number = 0;
    for (int square = 0; square < side * side; ++square) {
        if (squares[square] == block) continue;
        const size_t before = slots.size();
        for (const int step : {1, side}) {
            const int offset = step == 1 ? square % side : square / side;
            if (offset > 0 && squares[square - step] != block) continue;
            int length = 1;
            while (offset + length < side && squares[square + length * step] != block) ++length;
            if (length > 1) slots.push_back({square, step, length, number + 1});
        }
        number += slots.size() > before;
    }
    return slots;
}

std::string Grid::Read(const Slot& slot) const {
    std::string word(slot.length, unfilled);
    for (int i = 0; i < slot.length; ++i) word[i] = squares[slot.Square(i)];
    return word;
}

void Grid::Write(const Slot& slot, std::string_view word) {
    for (int i = 0; i < slot.length; ++i) squares[slot.Square(i)] = word[i];
}

std::vector<std::string> Grid::Words() const {
    std::vector<std::string> words;
    for (const Slot& slot : Slots()) words.push_back(Read(slot));
    return words;
}

Grid Grid::Crossed() const {
    const std::vector<int> counts = WordsThroughSquares(*this, Slots());
    Grid crossed = *this;
    for (size_t square = 0; square < counts.size(); ++square) {
        // The test is for exactly 1, because blocks count 0 and must stay blocks.
        if (counts[square] == 1) crossed.squares[square] = unfilled;
    }
    return crossed;
}

std::vector<Grid> MakeLattices(const LatticeStyle& style, size_t count) {
    constexpr size_t triesPerLattice = 20;
    constexpr int movesPerTry = 60;
    // The fixed seed text repeats the same draws on each run; adding or reordering a draw changes
    // the lattices that follow.
    Random random("lattices");
    std::vector<Grid> lattices;
    std::set<std::string> seen;
    for (size_t tries = 0; lattices.size() < count && tries < count * triesPerLattice; ++tries) {
        Grid grid = OpenLattice(style, random);
        for (int move = 0; move < movesPerTry; ++move) {
            const Grid changed = WithAnotherBlock(grid, style.symmetric, random);
            if (!IsSound(changed)) continue;
            grid = changed;
            // A sound grid that does not suit yet, or is a repeat, stays as the base for the next
            // block. The insertion runs only for grids that suit, so seen holds just the lattices
            // taken.
            if (!Suits(grid, style) || !seen.insert(grid.squares).second) continue;
            lattices.push_back(grid);
            break;
        }
    }
    if (lattices.empty()) throw std::runtime_error("error: no lattice suits the style");
    return lattices;
}

}  // namespace puzzlegen

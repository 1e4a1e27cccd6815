// One pack's slice of the per-family tables, so that each rule of progress is written once for all packs.
// For use inside progress/; the screens have the queries and the tables themselves.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "data/pack_state.h"
#include "progress/puzzle_tables.h"

namespace PlayerProgress {

// The grid's gridX and gridY count this many to a section, whatever the section's size.
inline constexpr int GridStepsPerSection = 11;

// Where the puzzles of a crossword pack lie in its one big grid of squares.
struct MapLayout {
    int columns = 0;  // puzzles in a row of the map
    int side = 0;     // squares along a puzzle's edge; 0 in the letter families

    constexpr int Width() const { return columns * side; }
    constexpr int Squares() const { return side * side; }
    // The index, row by row within its own puzzle, of a place in the pack's grid.
    constexpr int WindowIndex(int place) const { return place / Width() % side * side + place % side; }

    // The place of the puzzle's top left square.
    constexpr int Origin(int pnum) const { return pnum / columns * side * Width() + pnum % columns * side; }
    // One past the place of its bottom right square.
    constexpr int End(int pnum) const { return Origin(pnum) + (side - 1) * Width() + side; }

    // Calls visit(window index, place) for each square of the puzzle.
    template <typename Visit>
    void ForEachSquare(int pnum, Visit visit) const {
        const int origin = Origin(pnum);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                visit(row * side + column, origin + row * Width() + column);
            }
        }
    }
};

// The old daily diamond shares this layout.
inline constexpr MapLayout GiantLayout{.columns = 19, .side = 11};

// A table that the family does not have is an empty span.
struct PackRecord {
    Packs pack = Packs::NONE;
    PackFamily family = PackFamily::None;  // None for the daily themed crossword
    int puzzles = 0;
    MapLayout layout;

    std::span<int> status;
    std::span<int> locks;
    std::span<int> prizes;
    std::span<int> wordsFound;
    std::span<int> tileMasks;
    // Solved squares, or letter states; and the right/wrong marks that go with the latter.
    std::span<std::uint16_t> cells;
    std::span<std::uint16_t> marks;
    int* completeAnimShown = nullptr;  // null for the daily themed crossword
    bool* saveLocked = nullptr;

    bool IsCrossword() const { return layout.side != 0; }
    bool Has(int pnum) const { return pnum >= 0 && pnum < puzzles; }
    // Fewer than `puzzles` for the daily themed crossword, whose data says how many there are.
    int PuzzlesInData() const;
    // Beaten and celebrated: nothing of the pack is stored any more.
    bool IsRetired() const { return completeAnimShown && *completeAnimShown == 1; }

    // One puzzle's entries in a letter family. Empty for a puzzle that the pack does not have.
    std::span<std::uint16_t> LettersOf(int pnum) const { return PuzzleSlice(cells, pnum); }
    std::span<std::uint16_t> MarksOf(int pnum) const { return PuzzleSlice(marks, pnum); }

private:
    std::span<std::uint16_t> PuzzleSlice(std::span<std::uint16_t> table, int pnum) const;
};

// The 81 packs of the strip and the daily themed crossword, in pack id order.
std::span<const PackRecord> AllPackRecords();
std::span<const PackRecord> RecordsOf(PackFamily family);
// Null for the single modes and for NONE.
const PackRecord* RecordOf(Packs pack);
const PackRecord* ActiveRecord();
// A pack of another family gives the family's first.
const PackRecord& RecordIn(PackFamily family, Packs pack);

// Makes a pack active for the puzzle store's queries until the end of the scope. Scopes nest.
class ActivePackScope {
public:
    explicit ActivePackScope(Packs pack) : previous_(std::exchange(packState.puzzleplaying, pack)) {}
    ~ActivePackScope() { packState.puzzleplaying = previous_; }
    ActivePackScope(const ActivePackScope&) = delete;
    ActivePackScope& operator=(const ActivePackScope&) = delete;

private:
    Packs previous_;
};

template <typename Table>
bool InTable(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

// 0 outside the table.
template <typename Table>
int EntryOf(const Table& table, int index) {
    return InTable(table, index) ? table[index] : 0;
}

// Does nothing outside the table.
template <typename Table>
void SetEntry(Table&& table, int index, int value) {
    if (InTable(table, index)) table[index] = value;
}

constexpr bool IsCapital(int character) {
    return character >= 'A' && character <= 'Z';
}
constexpr int AsCapital(int character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

}  // namespace PlayerProgress

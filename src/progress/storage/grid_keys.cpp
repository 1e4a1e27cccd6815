/*
 * Turns puzzle grids into saved integers or strings and back. Saving packs a puzzle's entries
 * according to its family and writes them under keys made from the pack's names and the puzzle
 * number. For loading, ReadStoredGrids first walks all keys once and sorts their values by pack
 * and puzzle; LoadPackGrids then decodes each puzzle from that result. Saving, loading and
 * GridKeysOf must agree on key layout and packing, or stored grids are no longer found. The three
 * daily puzzles have a simpler pair of their own with fixed keys.
 */
#include "progress/storage/grid_keys.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/prefs.h"
#include "progress/completion.h"
#include "progress/daily_modes.h"
#include "progress/letter_states.h"
#include "progress/listener.h"
#include "progress/storage/pack_keys.h"
#include "progress/storage/packing.h"

namespace PlayerProgress {

namespace {

namespace prefs = engine::prefs;

using GridIntegers = std::array<int, 20>;
// The header spells this type out again, and stored grids are handed straight to functions that
// take GridIntegers, so the two must stay the same.
static_assert(std::is_same_v<GridIntegers, decltype(StoredGrids::Puzzle::grid)>);

// Square 40 belongs in the second integer, since the first takes squares 0 to 31.
constexpr BitPacking squareBits{.bits = 1, .perInteger = 32};
// At four entries an integer, the 75 places of a quotefall need 19 integers, which fits the 20 of
// GridIntegers.
constexpr BitPacking letterBytes{.bits = 8, .perInteger = 4};
constexpr BitPacking wordStates{.bits = 2, .perInteger = SevenWordsWords};
// All the word states share integer 0, which leaves integer 1 free for the tile mask.
constexpr int tileMaskInteger = 1;

struct DailyPuzzle {
    std::string_view suffix;
    std::span<int> squares;
};

// Room for 4 * 32 = 128 squares in each daily table.
constexpr int dailyIntegers = 4;
constexpr DailyPuzzle dailyPuzzles[] = {
    {"DD", DDSolvedStatus},
    {"FOTD", FOTDSolvedStatus},
    {"MISL", MissingLettersSolvedStatus},
};

// The lettered keys of one puzzle. One string serves for them all, since loading asks for tens of thousands.
class LetteredKeys {
public:
    // Builds the key for letter A and remembers where the letter stands. Base "G" and suffix "12"
    // give "GA12", and At(1) then changes only that one character to make "GB12".
    LetteredKeys(std::string_view base, std::string_view suffix, int count)
        : letterAt_(base.size()), count_(count) {
        key_.reserve(base.size() + 1 + suffix.size());
        key_.append(base).append("A").append(suffix);
    }

    // The reference is to the one shared string, so the next call changes what it shows. Copy the
    // key to keep it, as GridKeysOf does.
    const std::string& At(int index) {
        key_[letterAt_] = static_cast<char>('A' + index);
        return key_;
    }

    void Write(const GridIntegers& gridbitwise) {
        for (int index = 0; index < count_; ++index) prefs::SetInt(At(index), gridbitwise[index]);
    }

    GridIntegers Read() {
        GridIntegers gridbitwise{};
        for (int index = 0; index < count_; ++index) gridbitwise[index] = prefs::GetInt(At(index));
        return gridbitwise;
    }

private:
    std::string key_;
    std::size_t letterAt_ = 0;
    int count_ = 0;
};

LetteredKeys PuzzleKeys(const PackKeys& keys, const std::string& base, int pnum) {
    return {base, std::to_string(pnum), keys.gridIntegers};
}

// The daily puzzles share a crossword pack's grid name but end in letters instead of a number, so
// they cannot clash with its puzzles, and ReadStoredGrids passes over them.
LetteredKeys DailyKeys(const DailyPuzzle& daily) {
    return {KeysOf(Packs::RARURIZ1).grid, daily.suffix, dailyIntegers};
}

GridIntegers PrepareGridBitWise(const PackRecord& record, int pnum) {
    GridIntegers gridbitwise{};
    if (record.IsCrossword()) {
        record.layout.ForEachSquare(pnum, [&](int index, int place) {
            // Any nonzero cell is saved as 1, so a cell's exact value does not survive saving;
            // blocks held as solved are saved as solved too.
            squareBits.Put(gridbitwise, index, record.cells[place] != 0);
        });
    } else if (record.family == PackFamily::SevenWords) {
        wordStates.Pack(record.LettersOf(pnum), gridbitwise);
        gridbitwise[tileMaskInteger] = record.tileMasks[pnum];
    } else {
        letterBytes.Pack(record.LettersOf(pnum), gridbitwise);
    }
    return gridbitwise;
}

// The screens use these entries as indexes, so one that play could not have stored reads as empty.
void DropImpossibleEntries(const PackRecord& record, int pnum) {
    // Entries are taken by reference, so clearing one changes the record itself. A tile equal to
    // wordSlideBoardSquares is already one past the last square.
    for (std::uint16_t& entry : record.LettersOf(pnum)) {
        if (record.family == PackFamily::WordSlide && entry >= TextDataCreator::wordSlideBoardSquares)
            entry = 0;
        if (record.family == PackFamily::Codewords && (entry & CodewordLetterBits) > CodewordNumbers)
            entry = 0;
    }
}

void DecodeGridBitWise(const PackRecord& record, int pnum, const GridIntegers& gridbitwise) {
    // All zeros count as nothing stored, except in the two oldest families.
    const bool takesZeros = record.family == PackFamily::Raruriz || record.family == PackFamily::Tower;
    if (!takesZeros && gridbitwise == GridIntegers{}) return;

    if (record.IsCrossword()) {
        record.layout.ForEachSquare(
            pnum, [&](int index, int place) { record.cells[place] = squareBits.Get(gridbitwise, index); });
    } else if (record.family == PackFamily::SevenWords) {
        wordStates.Unpack(gridbitwise, record.LettersOf(pnum));
        record.tileMasks[pnum] = gridbitwise[tileMaskInteger];
    } else {
        letterBytes.Unpack(gridbitwise, record.LettersOf(pnum));
        DropImpossibleEntries(record, pnum);
    }
}

void SaveCryptogram(const std::string& key, std::span<const std::uint16_t> places) {
    std::string text;
    for (const std::uint16_t place : places) text += place == 0 ? ' ' : static_cast<char>(place);
    prefs::SetString(key, text);
}

void LoadCryptogram(std::string text, std::span<std::uint16_t> places) {
    // A short or empty string is padded with empty places and a long one cut, so the copy below
    // writes exactly one value for each place.
    text.resize(places.size(), ' ');
    std::ranges::transform(text, places.begin(),
                           [](unsigned char stored) { return stored == ' ' ? 0 : stored; });
}

void LoadPuzzleGrid(const PackRecord& record, int pnum, const StoredGrids::Puzzle& stored) {
    if (record.family == PackFamily::Cryptograms) {
        LoadCryptogram(stored.text, record.LettersOf(pnum));
        return;
    }
    DecodeGridBitWise(record, pnum, stored.grid);
    if (!record.marks.empty()) letterBytes.Unpack(stored.marks, record.MarksOf(pnum));
}

// Splits a key into what comes before its number and the number, written as std::to_string writes it.
std::optional<std::pair<std::string_view, int>> SplitNumber(std::string_view key) {
    std::size_t start = key.size();
    while (start > 0 && key[start - 1] >= '0' && key[start - 1] <= '9') --start;
    const std::string_view digits = key.substr(start);
    // Nine digits always fit an int, so the sum below cannot overflow. "07" is refused because
    // std::to_string never writes it. As all trailing digits are taken, a cryptogram's grid name
    // must not itself end in a digit: "Q1" with number 5 would read as "Q" and 15.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return std::pair(key.substr(0, start), number);
}

struct GridName {
    const PackRecord* record = nullptr;
    bool marks = false;
};

// Gives the puzzle's entry, adding one the first time it is asked for. The number must lie within
// slots, which Take checks first. Use the reference at once: adding another puzzle may move the
// vector's contents.
StoredGrids::Puzzle& PuzzleIn(StoredGrids::Pack& pack, int pnum) {
    int& slot = pack.slots[pnum];
    if (slot < 0) {
        slot = static_cast<int>(pack.puzzles.size());
        pack.puzzles.emplace_back();
    }
    return pack.puzzles[slot];
}

// Takes a key that loading would ask for under this grid name, as it would read it.
void Take(StoredGrids& grids, const GridName& name, std::string_view letter, int pnum,
          const prefs::KeyValue& value) {
    const PackRecord& record = *name.record;
    if (pnum >= record.PuzzlesInData()) return;
    const int* number = std::get_if<int>(&value);
    if (record.family == PackFamily::Cryptograms) {
        if (!letter.empty() || name.marks) return;
        StoredGrids::Puzzle& puzzle = PuzzleIn(grids.packs.at(record.pack), pnum);
        puzzle.stored = true;
        puzzle.text = number ? "" : std::get<std::string>(value);
        return;
    }
    if (letter.size() != 1) return;
    const int index = letter[0] - 'A';
    // A letter past the pack's last integer is ignored, which also keeps the index inside the
    // array.
    if (index < 0 || index >= KeysOf(record.pack).gridIntegers) return;
    StoredGrids::Puzzle& puzzle = PuzzleIn(grids.packs.at(record.pack), pnum);
    (name.marks ? puzzle.marks : puzzle.grid)[index] = number ? *number : 0;
    // Keys may arrive in any order, so the entry can already hold later integers or marks. Until
    // the A key of the grid itself turns up, Find treats the puzzle as having nothing stored.
    if (index == 0 && !name.marks) puzzle.stored = true;
}

}  // namespace

// Null covers an unknown pack, a number out of range, a puzzle with no keys and one whose first
// grid key is absent.
const StoredGrids::Puzzle* StoredGrids::Find(const PackRecord& record, int pnum) const {
    const auto pack = packs.find(record.pack);
    if (pack == packs.end() || pnum < 0 || pnum >= std::ssize(pack->second.slots)) return nullptr;
    const int slot = pack->second.slots[pnum];
    return slot >= 0 && pack->second.puzzles[slot].stored ? &pack->second.puzzles[slot] : nullptr;
}

StoredGrids ReadStoredGrids() {
    StoredGrids grids;
    // The views point into the strings from KeysOf, which must outlast this map. A multimap lets a
    // name shared by several records reach each of them.
    std::unordered_multimap<std::string_view, GridName> names;
    for (const PackRecord& record : AllPackRecords()) {
        // A negative count would turn into a huge size in assign, hence the floor of 0.
        grids.packs[record.pack].slots.assign(std::max(record.PuzzlesInData(), 0), -1);
        const PackKeys& keys = KeysOf(record.pack);
        if (!keys.grid.empty()) names.emplace(keys.grid, GridName{&record, false});
        if (!keys.marks.empty()) names.emplace(keys.marks, GridName{&record, true});
    }
    const auto takeUnder = [&](std::string_view base, std::string_view letter, int pnum,
                               const prefs::KeyValue& value) {
        const auto [first, last] = names.equal_range(base);
        for (auto name = first; name != last; ++name) Take(grids, name->second, letter, pnum, value);
    };
    prefs::ForEachKey([&](std::string_view key, const prefs::KeyValue& value) {
        const auto split = SplitNumber(key);
        if (!split) return;
        const auto [head, pnum] = *split;
        // A cryptogram's key is its grid name and number; the others have a letter in between.
        takeUnder(head, {}, pnum, value);
        // "GB12" is tried as name "GB" without a letter, then as name "G" with letter "B". An
        // empty head has no last character to split off.
        if (!head.empty())
            takeUnder(head.substr(0, head.size() - 1), head.substr(head.size() - 1), pnum, value);
    });
    return grids;
}

void SavePuzzleGrid(const PackRecord& record, int pnum) {
    const PackKeys& keys = KeysOf(record.pack);
    if (record.family == PackFamily::Cryptograms) {
        SaveCryptogram(NumberedKey(keys.grid, pnum), record.LettersOf(pnum));
        return;
    }
    PuzzleKeys(keys, keys.grid, pnum).Write(PrepareGridBitWise(record, pnum));
    if (!record.marks.empty()) {
        GridIntegers marks{};
        letterBytes.Pack(record.MarksOf(pnum), marks);
        // Marks are laid out like the entries and take the same number of keys, under their own
        // name.
        PuzzleKeys(keys, keys.marks, pnum).Write(marks);
    }
}

void LoadPackGrids(const PackRecord& record, const StoredGrids& stored) {
    for (int pnum = 0; pnum < record.PuzzlesInData(); ++pnum) {
        // Only the daily themed crossword has statuses by now: its completions are stored.
        if (record.IsRetired() || record.status[pnum] == StatusComplete) {
            // The stored grid is not consulted for these puzzles, which is why DeleteUnusedKeys
            // can remove their keys. Widening its choice means widening this condition as well.
            CompletePuzzle(pnum, record.pack);
        } else if (const StoredGrids::Puzzle* puzzle = stored.Find(record, pnum)) {
            LoadPuzzleGrid(record, pnum, *puzzle);
        }
    }
}

// Looks only for the first grid key, the same test that sets `stored` in Take. DeleteGrid relies
// on it to pass over puzzles that have nothing to delete.
bool HasStoredGrid(const PackRecord& record, int pnum) {
    const PackKeys& keys = KeysOf(record.pack);
    if (record.family == PackFamily::Cryptograms) return prefs::HasKey(NumberedKey(keys.grid, pnum));
    return prefs::HasKey(PuzzleKeys(keys, keys.grid, pnum).At(0));
}

std::vector<std::string> GridKeysOf(const PackRecord& record, int pnum) {
    const PackKeys& keys = KeysOf(record.pack);
    if (record.family == PackFamily::Cryptograms) return {NumberedKey(keys.grid, pnum)};
    std::vector<std::string> all;
    for (const std::string& base : {keys.grid, keys.marks}) {
        // A pack without marks has an empty name for them and lists its grid keys alone.
        if (base.empty()) continue;
        LetteredKeys lettered = PuzzleKeys(keys, base, pnum);
        for (int index = 0; index < keys.gridIntegers; ++index) all.push_back(lettered.At(index));
    }
    return all;
}

void SaveDailyPuzzles() {
    for (const DailyPuzzle& daily : dailyPuzzles) {
        GridIntegers gridbitwise{};
        squareBits.Pack(daily.squares, gridbitwise);
        DailyKeys(daily).Write(gridbitwise);
    }
}

void LoadDailyPuzzles() {
    // Unlike DecodeGridBitWise, this has no exception for all zeros, so the tables are overwritten
    // even then.
    for (const DailyPuzzle& daily : dailyPuzzles) squareBits.Unpack(DailyKeys(daily).Read(), daily.squares);
}

}  // namespace PlayerProgress

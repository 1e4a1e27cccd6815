#include "progress/storage/grid_keys.h"

#include <array>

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

constexpr BitPacking squareBits{.bits = 1, .perInteger = 32};
constexpr BitPacking letterBytes{.bits = 8, .perInteger = 4};
constexpr BitPacking wordStates{.bits = 2, .perInteger = SevenWordsWords};
constexpr int tileMaskInteger = 1;

struct DailyPuzzle {
    std::string_view suffix;
    std::span<int> squares;
};

constexpr int dailyIntegers = 4;
constexpr DailyPuzzle dailyPuzzles[] = {
    {"DD", DDSolvedStatus},
    {"FOTD", FOTDSolvedStatus},
    {"MISL", MissingLettersSolvedStatus},
};

// The lettered keys of one puzzle. One string serves for them all, since loading asks for tens of thousands.
class LetteredKeys {
public:
    LetteredKeys(std::string_view base, std::string_view suffix, int count)
        : letterAt_(base.size()), count_(count) {
        key_.reserve(base.size() + 1 + suffix.size());
        key_.append(base).append("A").append(suffix);
    }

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

LetteredKeys DailyKeys(const DailyPuzzle& daily) {
    return {KeysOf(Packs::RARURIZ1).grid, daily.suffix, dailyIntegers};
}

GridIntegers PrepareGridBitWise(const PackRecord& record, int pnum) {
    GridIntegers gridbitwise{};
    if (record.IsCrossword()) {
        record.layout.ForEachSquare(pnum, [&](int index, int place) {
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
    for (std::uint16_t& entry : record.LettersOf(pnum)) {
        if (record.family == PackFamily::WordSlide && entry >= WordSlideBoardSquares) entry = 0;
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

void LoadCryptogram(const std::string& key, std::span<std::uint16_t> places) {
    std::string text = prefs::GetString(key);
    text.resize(places.size(), ' ');
    std::ranges::transform(text, places.begin(),
                           [](unsigned char stored) { return stored == ' ' ? 0 : stored; });
}

void LoadPuzzleGrid(const PackRecord& record, int pnum) {
    const PackKeys& keys = KeysOf(record.pack);
    if (record.family == PackFamily::Cryptograms) {
        LoadCryptogram(NumberedKey(keys.grid, pnum), record.LettersOf(pnum));
        return;
    }
    DecodeGridBitWise(record, pnum, PuzzleKeys(keys, keys.grid, pnum).Read());
    if (!record.marks.empty())
        letterBytes.Unpack(PuzzleKeys(keys, keys.marks, pnum).Read(), record.MarksOf(pnum));
}

}  // namespace

void SavePuzzleGrid(const PackRecord& record, int pnum) {
    const PackKeys& keys = KeysOf(record.pack);
    if (record.family == PackFamily::Cryptograms) {
        SaveCryptogram(NumberedKey(keys.grid, pnum), record.LettersOf(pnum));
        return;
    }
    if (record.family == PackFamily::SevenWords) {
        record.tileMasks[pnum] =
            Listener().MakeSevenWordsDisabledTilesInteger().value_or(record.tileMasks[pnum]);
    }
    PuzzleKeys(keys, keys.grid, pnum).Write(PrepareGridBitWise(record, pnum));
    if (!record.marks.empty()) {
        GridIntegers marks{};
        letterBytes.Pack(record.MarksOf(pnum), marks);
        PuzzleKeys(keys, keys.marks, pnum).Write(marks);
    }
}

void LoadPackGrids(const PackRecord& record) {
    for (int pnum = 0; pnum < record.PuzzlesInData(); ++pnum) {
        // Only the daily themed crossword has statuses by now: its completions are stored.
        if (record.IsRetired() || record.status[pnum] == StatusComplete) {
            CompletePuzzle(pnum, record.pack);
        } else if (HasStoredGrid(record, pnum)) {
            LoadPuzzleGrid(record, pnum);
        }
    }
}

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
    for (const DailyPuzzle& daily : dailyPuzzles) squareBits.Unpack(DailyKeys(daily).Read(), daily.squares);
}

}  // namespace PlayerProgress

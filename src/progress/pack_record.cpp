/*
 * Gives each pack a record with views into the progress tables of its family, so that other code
 * can treat packs of different kinds alike. The records are built once, at first use, and then
 * found by position: the family packs in the order of their Packs values, with the daily themed
 * crossword last. The views copy nothing, so a write through a record changes the shared tables
 * themselves.
 */
#include "progress/pack_record.h"

#include <vector>

#include "data/store/store.h"

namespace PlayerProgress {

namespace {

// Each row holds the tables of a whole family; a pack takes its share of them.
constexpr PackRecord families[] = {
    {.family = PackFamily::Raruriz,
     .layout = {.side = 11},
     .status = RarurizPuzzleStatus,
     .locks = RarurizPuzzlesLocked,
     .wordsFound = numwordsfoundperrarurizpuzzle,
     .cells = SolvedGridStatus,
     .completeAnimShown = RarurizCompleteAnimShown.data(),
     .saveLocked = saverarurizlocked.data()},
    {.family = PackFamily::DailyDiamond,
     .layout = {.side = 11},
     .status = NEWDailyDiamondPuzzleStatus,
     .locks = NEWDailyDiamondPuzzlesLocked,
     .wordsFound = numwordsfoundperNEWDailyDiamondpuzzle,
     .cells = NEWDailyDiamondSolvedGridStatus,
     .completeAnimShown = NEWDailyDiamondPuzzlesCompleteAnimShown.data(),
     .saveLocked = savenewdailydiamondlocked.data()},
    {.family = PackFamily::Tower,
     .layout = {.side = 13},
     .status = TowerPuzzleStatus,
     .locks = TowerPuzzlesLocked,
     .wordsFound = numwordsfoundpertowerpuzzle,
     .cells = TowerSolvedGridStatus,
     .completeAnimShown = TowerPuzzlesCompleteAnimShown.data(),
     .saveLocked = savetowerlocked.data()},
    {.family = PackFamily::Codewords,
     .status = CodewordPuzzleStatus,
     .locks = CodewordPuzzlesLocked,
     .prizes = CodewordPuzzlesAwardedPrize,
     .cells = CodewordsSolvedLettersStatus,
     .completeAnimShown = CodewordCompleteAnimShown.data(),
     .saveLocked = savecodewordslocked.data()},
    {.family = PackFamily::WordSlide,
     .status = WordSlidePuzzleStatus,
     .locks = WordSlidePuzzlesLocked,
     .prizes = WordslidePuzzlesAwardedPrize,
     .cells = WordslideSolvedLettersStatus,
     .marks = WordslideRightOrWrongStatus,
     .completeAnimShown = WordSlideCompleteAnimShown.data(),
     .saveLocked = savewordslidelocked.data()},
    {.family = PackFamily::Quotefalls,
     .status = QuotefallPuzzleStatus,
     .locks = QuotefallPuzzlesLocked,
     .prizes = QuotefallPuzzlesAwardedPrize,
     .cells = QuotefallsSolvedLettersStatus,
     .marks = QuotefallsRightOrWrongLettersStatus,
     .completeAnimShown = QuotefallCompleteAnimShown.data(),
     .saveLocked = savequotefalllocked.data()},
    {.family = PackFamily::Cryptic,
     .layout = {.side = 13},
     .status = CrypticPuzzleStatus,
     .locks = CrypticPuzzlesLocked,
     .wordsFound = numwordsfoundpercrypticpuzzle,
     .cells = CrypticSolvedGridStatus,
     .completeAnimShown = &CrypticCompleteAnimShown,
     .saveLocked = &savecryptic1locked},
    {.family = PackFamily::SevenWords,
     .status = SevenWordsPuzzleStatus,
     .locks = SevenWordsPuzzlesLocked,
     .prizes = SevenWordsPuzzlesAwardedPrize,
     .wordsFound = numwordsfoundperSevenWordspuzzle,
     .tileMasks = SevenWordsDisabledTilesStatus,
     .cells = SevenWordsSolvedStatus,
     .completeAnimShown = SevenWordsCompleteAnimShown.data(),
     .saveLocked = savesevenwordslocked.data()},
    {.family = PackFamily::Cryptograms,
     .status = CryptogramsPuzzleStatus,
     .locks = CryptogramsPuzzlesLocked,
     .prizes = CryptogramsPuzzlesAwardedPrize,
     .cells = CryptogramsSolvedStatus,
     .completeAnimShown = CryptogramsCompleteAnimShown.data(),
     .saveLocked = savecryptogramslocked.data()},
};

// Cuts one pack's record out of its family's row. The flag pointers move on by the slot number, so
// the arrays behind them need an entry for each pack. The Cryptic row points at single variables,
// which works only while that family has one pack.
PackRecord SliceOf(const PackRecord& tables, int slot) {
    const PackFamilyInfo& info = FamilyInfo(tables.family);
    // A table that the family does not use is an empty span. Its share has size 0 and is empty
    // too, so it needs no special case.
    const auto slice = [&](auto table) {
        // The shares are equal, so a table's size must be a multiple of the pack count. With 300
        // entries and 3 packs, slot 1 gets entries 100 to 199.
        const std::size_t size = table.size() / info.packCount;
        return table.subspan(slot * size, size);
    };
    return {.pack = info.first + slot,
            .family = tables.family,
            .puzzles = info.puzzlesPerPack,
            .layout = {.columns = info.mapColumns, .side = tables.layout.side},
            .status = slice(tables.status),
            .locks = slice(tables.locks),
            .prizes = slice(tables.prizes),
            .wordsFound = slice(tables.wordsFound),
            .tileMasks = slice(tables.tileMasks),
            .cells = slice(tables.cells),
            .marks = slice(tables.marks),
            .completeAnimShown = tables.completeAnimShown + slot,
            .saveLocked = tables.saveLocked + slot};
}

// The order of this list is a rule that the lookups depend on, because they use a pack's distance
// from the first giant pack as its index. The rows above must follow the order of the Packs values
// without gaps.
std::vector<PackRecord> MakeRecords() {
    std::vector<PackRecord> records;
    for (const PackRecord& tables : families) {
        for (int slot = 0; slot < FamilyInfo(tables.family).packCount; ++slot) {
            records.push_back(SliceOf(tables, slot));
        }
    }
    // Has no family, prizes or animation flag, so code that handles all records must allow for
    // that. The puzzle count here is the capacity of the tables, not the number of puzzles in the
    // data.
    records.push_back({.pack = Packs::DTC,
                       .puzzles = TextDataCreator::maxDTCPuzzles,
                       .layout = {.columns = 50, .side = 13},
                       .status = DTCPuzzleStatus,
                       .locks = DTCPuzzlesLocked,
                       .wordsFound = numwordsfoundperdtcpuzzle,
                       .cells = DTCSolvedGridStatus,
                       .saveLocked = &savedtclocked});
    return records;
}

}  // namespace

int PackRecord::PuzzlesInData() const {
    // The themed crossword's number is read at each call. A copy in the record would keep the
    // value it had when the records were built.
    return pack == Packs::DTC ? TextDataCreator::comp().NumberOfDTCPuzzles : puzzles;
}

// Gives one puzzle's share of a table that this pack owns, such as its cells or marks. With 100
// puzzles and 22500 entries a share is 225, and puzzle 2 starts at entry 450. The result is empty
// for a number outside the pack or a table it does not use, so check before indexing.
std::span<std::uint16_t> PackRecord::PuzzleSlice(std::span<std::uint16_t> table, int pnum) const {
    if (!Has(pnum)) return {};
    const std::size_t size = table.size() / puzzles;
    return table.subspan(pnum * size, size);
}

std::span<const PackRecord> AllPackRecords() {
    // The vector does not change once it is built, so pointers and spans into it stay valid for
    // the rest of the run.
    static const std::vector<PackRecord> records = MakeRecords();
    return records;
}

std::span<const PackRecord> RecordsOf(PackFamily family) {
    const PackFamilyInfo& info = FamilyInfo(family);
    // A family without packs has no run of records here, so its first pack must not be turned into
    // a position.
    if (info.packCount == 0) return {};
    return AllPackRecords().subspan(info.first - Packs::RARURIZ1, info.packCount);
}

const PackRecord* RecordOf(Packs pack) {
    // Keeps the index below inside the list. Callers get null for a single mode and have to test
    // for it.
    if (pack < Packs::RARURIZ1 || pack > Packs::DTC) return nullptr;
    return &AllPackRecords()[pack - Packs::RARURIZ1];
}

const PackRecord* ActiveRecord() {
    return RecordOf(packState.puzzleplaying);
}

const PackRecord& RecordIn(PackFamily family, Packs pack) {
    // There is no null answer here as there is from RecordOf, so the family must have at least one
    // pack and the pack must belong to it.
    return RecordsOf(family)[FamilyInfo(family).Slot(pack)];
}

}  // namespace PlayerProgress

/*
 * Answers how far the player has got by reading the status tables; no status is worked out here.
 * StatusOf goes through the pack's record, and GetStatusOfThisPuzzle applies it to the active
 * pack. The count of completed sections is cached, so code that changes a status must set
 * numcompleted back to -1 or the old count is returned.
 */
#include "progress/puzzle_status.h"

#include <algorithm>

#include "data/play_state.h"
#include "data/store/daily_themed.h"
#include "data/store/rewards.h"
#include "progress/daily_modes.h"
#include "progress/pack_completion.h"
#include "progress/pack_record.h"

namespace PlayerProgress {

namespace {

constexpr int towerChapterHeight = 20;

int CountCompleted(const PackRecord& record) {
    // In these two families a puzzle with nothing to place reads as complete without having been played.
    const bool mustBeOpen = record.family == PackFamily::Quotefalls || record.family == PackFamily::WordSlide;
    if (!mustBeOpen) return SectionsCompletedIn(record.pack);
    int count = 0;
    for (int pnum = 0; pnum < record.puzzles; ++pnum) {
        if (record.status[pnum] == StatusComplete && record.locks[pnum] != 1) ++count;
    }
    return count;
}

}  // namespace

int StatusOf(Packs pack, int pnum) {
    if (const PackRecord* record = RecordOf(pack)) {
        const bool readsFirst =
            pnum >= record->puzzles && !VariableAnyRaruriz(pack) && !VariableAnyTower(pack);
        // EntryOf gives 0, which equals StatusNotStarted, for a number outside the slice.
        return EntryOf(record->status, readsFirst ? 0 : pnum);
    }
    switch (pack) {
        case Packs::FOTD: return FOTDPuzzleStatus;
        case Packs::MISSINGLETTERS: return MissingLettersPuzzleStatus;
        case Packs::OLDDAILYDIAMOND: return DailyDiamondPuzzleStatus;
        default: return StatusNotStarted;
    }
}

int GetStatusOfThisPuzzle(int pnum) {
    return StatusOf(packState.puzzleplaying, pnum);
}

int GetStatusOfThisBrimvastPuzzle(int pnum) {
    return EntryOf(RarurizPuzzleStatus, pnum);
}

bool IsCurrentPuzzleComplete() {
    return GetStatusOfThisPuzzle(playState.validGrids[0]) == StatusComplete;
}

bool HasPlayerBeatenFirstPuzzle() {
    // FirstSection is 9 + 8 x 19 = 161, an index in the first giant pack.
    return RarurizPuzzleStatus[FirstSection] == StatusComplete;
}

bool SeeIfOnlyInitialPuzzlesOpen() {
    // The section itself, then left, right, above and below on a map of 19 columns: 161, 160, 162,
    // 142 and 180.
    constexpr int offsets[] = {0, -1, 1, -GiantLayout.columns, GiantLayout.columns};
    return std::ranges::any_of(
        offsets, [](int offset) { return RarurizPuzzleStatus[FirstSection + offset] != StatusComplete; });
}

int GetNumberOfSectionsCompleted() {
    if (numcompleted == -1) {
        // The sum must start from 0; adding to the -1 marker would leave it one short.
        numcompleted = 0;
        for (const PackRecord& record : AllPackRecords()) numcompleted += CountCompleted(record);
    }
    return numcompleted;
}

int GetTotalNumberOfPuzzles() {
    int total = TextDataCreator::HowManyDTCPuzzlesUptoAndIncludingThisDate();
    // first() requires numpacksinplay to be no larger than packorder.
    for (const Packs pack : std::span(packState.packorder).first(packState.numpacksinplay))
        total += PuzzlesToBeat(pack);
    return total;
}

int GetTowerChapterOn(Packs pack) {
    // The last row of the map is not searched.
    constexpr int puzzlesSearched = 351;
    // Must stay above every real chapter number, since it also signals that no unfinished puzzle
    // was found.
    constexpr int noChapterLeft = 100;
    const PackRecord& tower = RecordIn(PackFamily::Tower, pack);
    int lowest = noChapterLeft;
    for (int pnum = 0; pnum < puzzlesSearched; ++pnum) {
        const int chapter = TextDataCreator::getTowerChapterNumberFromPuzzleNumber(pnum);
        // Puzzles with chapter 0 are left out, as 0 would otherwise win as the lowest.
        if (chapter != 0 && tower.status[pnum] != StatusComplete) lowest = std::min(lowest, chapter);
    }
    return lowest == noChapterLeft ? 1 : lowest;
}

int WorkOutMaxHeightInThisChapter(int /*chapter*/) {
    return towerChapterHeight;
}

int GetTowerMaxHeightInThisChapter(int chapter, Packs pack) {
    int& height = TowerMaxHeightForThisChapter[FamilyInfo(PackFamily::Tower).Slot(pack)];
    // The reference stores the height in the pack's entry. Any value but -1, 0 included, is
    // returned as it stands.
    if (height == -1) height = WorkOutMaxHeightInThisChapter(chapter);
    return height;
}

}  // namespace PlayerProgress

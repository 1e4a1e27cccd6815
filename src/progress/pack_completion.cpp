/*
 * Counts the completed puzzles in a pack's status table to decide whether the pack is beaten.
 * Together with the stored flag of its completion animation, that decides whether the next pack
 * shows.
 */
#include "progress/pack_completion.h"

#include <algorithm>

#include "progress/pack_record.h"
#include "progress/saving.h"

namespace PlayerProgress {

namespace {

// The other slots of a tower's map are empty.
constexpr int puzzlesInATower = 100;

int* AnimFlagOf(Packs pack) {
    const PackRecord* record = RecordOf(pack);
    return record ? record->completeAnimShown : nullptr;
}

}  // namespace

int SectionsCompletedIn(Packs pack) {
    const PackRecord* record = RecordOf(pack);
    // Counts only puzzles that the data has, which for the daily themed crossword can be fewer
    // than the table holds.
    return record ? std::ranges::count(record->status.first(record->PuzzlesInData()), StatusComplete) : 0;
}

int PuzzlesToBeat(Packs pack) {
    // A tower's map has more slots than puzzles, so the family's number per pack would be a target
    // no player could reach.
    return VariableAnyTower(pack) ? puzzlesInATower : FamilyInfo(FamilyOf(pack)).puzzlesPerPack;
}

bool IsPackBeaten(Packs pack) {
    return FamilyOf(pack) != PackFamily::None && SectionsCompletedIn(pack) == PuzzlesToBeat(pack);
}

bool IsCompleteAnimShown(Packs pack) {
    const int* flag = AnimFlagOf(pack);
    return flag && *flag != 0;
}

void SetCompleteAnimShown(Packs pack) {
    // The daily themed crossword has a record but no flag, so nothing is stored for it.
    if (int* flag = AnimFlagOf(pack)) StoreSetting(*flag, 1);
}

void ZeroPackCompleteAnims() {
    for (const PackRecord& record : AllPackRecords()) {
        if (record.completeAnimShown) StoreSetting(*record.completeAnimShown, 0);
    }
}

bool IsNextPackVisible(Packs previous) {
    return previous == Packs::NONE || (IsCompleteAnimShown(previous) && IsPackBeaten(previous));
}

bool WillNextPackBeVisibleAfterAnim(Packs previous) {
    return IsNextPackVisible(previous) ||
           (FindPackNum(previous) == packState.ShowPackMedalAnimWhichPack && IsPackBeaten(previous));
}

}  // namespace PlayerProgress

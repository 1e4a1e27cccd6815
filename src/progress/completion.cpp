/*
 * Writes a puzzle's solved contents straight into its pack's record. CompletePuzzle checks the
 * number, has Solve fill the cells in the form the family stores, then clears the lock and sets
 * the status. BeatSinglePuzzle picks a puzzle with NextToBeat, completes it and saves;
 * CleanUpAfterReturnToMap completes a replayed puzzle again without saving. Savestatusvals and
 * RestoreStatusVals stand apart and only copy the active pack.
 */
#include "progress/completion.h"

#include <algorithm>
#include <optional>

#include "data/play_state.h"
#include "data/text_data_creator.h"
#include "progress/letter_states.h"
#include "progress/listener.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/saving.h"

namespace PlayerProgress {

namespace {

using namespace TextDataCreator;

// Gives each entry of a letter puzzle the value that `solution` has for its index.
template <typename Solution>
void FillLetters(const PackRecord& record, int pnum, Solution solution) {
    const auto entries = record.LettersOf(pnum);
    for (int index = 0; index < std::ssize(entries); ++index)
        entries[index] = static_cast<unsigned char>(solution(index));
}

void Solve(const PackRecord& record, int pnum) {
    const Packs pack = record.pack;
    switch (record.family) {
        case PackFamily::Codewords:
            FillLetters(record, pnum, [&](int number) {
                // A codeword stores the letter's place in the alphabet: C becomes 3, and a number
                // without a capital letter becomes 0.
                const char letter = CodewordsGeneralGetLetterAtNumber(pnum, number, pack);
                return IsCapital(letter) ? letter - 'A' + 1 : 0;
            });
            break;
        case PackFamily::Quotefalls:
            FillLetters(record, pnum,
                        [&](int cell) { return QuotefallsGeneralGetLetterAtNumber(pnum, cell, pack); });
            break;
        case PackFamily::WordSlide:
            // Asking for one cell solves the whole board.
            WordSlideGeneralFindSolvedLetterForACell(pnum, 0, 0, pack);
            FillLetters(record, pnum, [](int slot) { return comp().answertile[slot]; });
            break;
        case PackFamily::SevenWords: std::ranges::fill(record.LettersOf(pnum), SevenWordsSolved); break;
        case PackFamily::Cryptograms:
            // Must come first: the lookup below takes only a place in the quote and reads the
            // puzzle prepared here.
            SetUpDataForACryptogramsPuzzle(pack, pnum);
            FillLetters(record, pnum,
                        [](int place) { return AsCapital(GetLetterInQuoteForCryptogramGeneral(place)); });
            break;
        default: record.layout.ForEachSquare(pnum, [&](int, int place) { record.cells[place] = 1; });
    }
}

// The first unfinished puzzle; in a tower, the last unfinished one of the current chapter.
std::optional<int> NextToBeat(const PackRecord& record) {
    const bool isTower = record.family == PackFamily::Tower;
    const int chapter = isTower ? GetTowerChapterOn(record.pack) : 0;
    for (int step = 0; step < record.PuzzlesInData(); ++step) {
        // With 50 puzzles a tower is searched from 49 downward, other packs from 0 upward.
        const int pnum = isTower ? record.puzzles - 1 - step : step;
        if (record.status[pnum] == StatusComplete) continue;
        if (!isTower || getTowerChapterNumberFromPuzzleNumber(pnum) == chapter) return pnum;
    }
    return std::nullopt;
}

}  // namespace

void CompletePuzzle(int pnum, Packs pack) {
    const PackRecord* record = RecordOf(pack);
    if (!record || !record->Has(pnum)) return;
    if (record->family == PackFamily::Tower && getTowerChapterNumberFromPuzzleNumber(pnum) == 0) return;
    Solve(*record, pnum);
    record->locks[pnum] = 0;
    record->status[pnum] = StatusComplete;
    zerostaticnumcompleted();
}

void BeatSinglePuzzle(Packs pack) {
    const PackRecord* record = RecordOf(pack);
    const std::optional<int> pnum = record ? NextToBeat(*record) : std::nullopt;
    // Empty for a pack without a record or with nothing left to beat; nothing is saved then.
    if (!pnum) return;

    // Named so that it lives to the end of the function, with the completion and the saving both
    // inside its scope.
    const ActivePackScope active(pack);
    CompletePuzzle(*pnum, pack);
    replayingpuzzle = false;
    // CompletePuzzle changes memory only, so the puzzle and the lock state have to be marked
    // before SaveProgress.
    MarkPuzzleToSave(pack, *pnum);
    *record->saveLocked = true;
    SetNeedToSave(SAVE_LOCKED);
    SaveProgress();
}

void CleanUpAfterReturnToMap() {
    Listener().DisableJigsawTouch();
    if (replayingpuzzle && IsItANonCrosswordTypePuzzle())
        CompletePuzzle(playState.validGrids[0], packState.puzzleplaying);
}

// There is one slot: a second call overwrites the first, and restoring before any call makes NONE
// the active pack.
void Savestatusvals() {
    AAstorepp = packState.puzzleplaying;
}

void RestoreStatusVals() {
    packState.puzzleplaying = AAstorepp;
}

}  // namespace PlayerProgress

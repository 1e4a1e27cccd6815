/*
 * Keeps the solved squares of whichever pack is active and reacts to moves in it. The getter and
 * setter choose their table by packState.puzzleplaying: the pack's record, a daily table or the
 * replay's squares. A move is stored first; SaveAnIndividualPuzzle then marks the puzzle, has its
 * status worked out again and compares it with the old one, so counters, prizes and popups follow
 * only the move that completes it.
 */
#include "progress/solved_cells.h"

#include <algorithm>

#include "data/play_state.h"
#include "data/store/squares.h"
#include "progress/adverts.h"
#include "progress/daily_modes.h"
#include "progress/listener.h"
#include "progress/locks.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "support/try.h"

namespace PlayerProgress {

namespace {

bool IsReplaying() {
    return playState.TTStatus != ReplayStatus::Off;
}

// Reads a table that holds one puzzle's squares and knows nothing of its blocks.
int WindowSquare(std::span<const int> window, MapLayout layout, int place) {
    // The place indexes the whole grid for getLetter, but the table only through WindowIndex.
    // Without this test a daily diamond with blocks could not reach a full count of solved
    // squares.
    if (TextDataCreator::getLetter(place) == TextDataCreator::blockSquare) return 1;
    return EntryOf(window, layout.WindowIndex(place));
}

// Numbers run along each row of the map: section column 2 in row 1 of a layout with 10 columns is
// 2 + 1 * 10 = 12. The themed pack takes its number from playState instead of the position.
int PuzzleAt(int x, int y) {
    if (packState.puzzleplaying == Packs::DTC) return playState.validGrids[0];
    const PackRecord* record = ActiveRecord();
    const int columns = record ? record->layout.columns : GiantLayout.columns;
    return x / GridStepsPerSection + y / GridStepsPerSection * columns;
}

// Updates the current puzzle's status, and says whether that has just completed it.
bool JustCompleted() {
    // The old status must be read before the update overwrites it. A further move in a puzzle that
    // is already complete gives false and celebrates nothing.
    const bool wasComplete = IsCurrentPuzzleComplete();
    UpdateStatusOfCurrentPuzzle();
    return !wasComplete && IsCurrentPuzzleComplete();
}

void CelebrateDailyPuzzle(int& completed, int& streak, int& longestStreak) {
    ++completed;
    ++streak;
    // The streak is raised first, so a record run includes this puzzle: streak 4 and longest 4
    // become 5 and 5.
    longestStreak = std::max(longestStreak, streak);
    SetNeedToSave(SAVESETTINGS);
    Listener().ShowThemedSectionComplete();
}

void CelebratePuzzle() {
    Listener().VibrateForPuzzleSolved();

    const int pnum = playState.validGrids[0];
    // Read before SetAwardedPrize, since the branch below depends on how things stood before this
    // completion.
    const bool paidBefore = GetAwardedPrize(pnum, packState.puzzleplaying) == 1;
    SetAwardedPrize(pnum, packState.puzzleplaying);
    if (paidBefore) {
        Listener().QueueAPopup(ProgressPopup::PUZZLE_REPLAY_SECTION_WON);
        return;
    }
    ++numpuzzlesbeatenthissession;
    Listener().ShowThemedSectionComplete();
    Listener().seeIfAchievement();
    Listener().EventHappened(questType::COMPLETETHEMEDSECTION);
}

}  // namespace

int GetSolvedGridStatus(int place) {
    if (const PackRecord* record = ActiveRecord()) {
        if (record->family == PackFamily::Codewords) return 0;
        if (record->family == PackFamily::Quotefalls && !InTable(record->cells, place)) return 0;
        if (record->IsCrossword() && IsReplaying())
            return WindowSquare(playState.tempSolvedStatus, record->layout, place);
        Try::CatchIndexOutOfRangeException("1", record->cells, place, false);
        return EntryOf(record->cells, place);
    }
    switch (packState.puzzleplaying) {
        case Packs::FOTD: return EntryOf(FOTDSolvedStatus, place);
        case Packs::MISSINGLETTERS: return EntryOf(MissingLettersSolvedStatus, place);
        case Packs::OLDDAILYDIAMOND: return WindowSquare(DDSolvedStatus, GiantLayout, place);
        default:
            Try::CatchIndexOutOfRangeException("3", SolvedGridStatus, place, false);
            return EntryOf(SolvedGridStatus, place);
    }
}

void SetSolvedGridStatus(int place, int value, int column, int row, int screenWidth, float timer) {
    const int onScreen = column + row * screenWidth;
    // Set before the family is looked at, so a letter family's square animates although its value
    // is not stored here. With screenWidth 15, column 3 of row 2 is timer 3 + 2 * 15 = 33.
    if (InTable(LetterEmergeTimers, onScreen)) LetterEmergeTimers[onScreen] = timer;

    if (const PackRecord* record = ActiveRecord()) {
        if (!record->IsCrossword() || !InTable(record->cells, place)) return;
        // A replay's move goes into both tables, while GetSolvedGridStatus reads only the replay's
        // copy until the replay ends.
        if (IsReplaying()) playState.tempSolvedStatus[record->layout.WindowIndex(place)] = value;
        record->cells[place] = value;
        return;
    }
    switch (packState.puzzleplaying) {
        case Packs::FOTD: SetEntry(FOTDSolvedStatus, place, value); break;
        case Packs::MISSINGLETTERS: SetEntry(MissingLettersSolvedStatus, place, value); break;
        case Packs::OLDDAILYDIAMOND: SetEntry(DDSolvedStatus, GiantLayout.WindowIndex(place), value); break;
        default: break;
    }
}

void SaveAnIndividualPuzzle(int x, int y) {
    // x and y only choose the puzzle to mark. JustCompleted works from gridX and gridY in
    // playState, so both must name the same puzzle.
    MarkPuzzleToSave(packState.puzzleplaying, PuzzleAt(x, y));

    if (packState.puzzleplaying == Packs::OLDDAILYDIAMOND) {
        if (!JustCompleted()) return;
        CelebrateDailyPuzzle(DDscompleted, DDcurrentstreak, DDlongeststreak);
        ++numpuzzlesbeatenthissession;
    } else if (packState.puzzleplaying == Packs::FOTD) {
        if (JustCompleted()) CelebrateDailyPuzzle(FOTDscompleted, FOTDcurrentstreak, FOTDlongeststreak);
    } else if (!IsReplaying()) {
        if (JustCompleted()) CelebratePuzzle();
    } else if (playState.TTStatus == ReplayStatus::Playing && IsItANonCrosswordTypePuzzle()) {
        // Completing a replay brings just the popup, with no count, prize or quest.
        if (JustCompleted()) Listener().QueueAPopup(ProgressPopup::PUZZLE_REPLAY_SECTION_WON);
    }
}

void SaveCurrentPuzzle() {
    SaveAnIndividualPuzzle(static_cast<int>(playState.gridX), static_cast<int>(playState.gridY));
}

}  // namespace PlayerProgress

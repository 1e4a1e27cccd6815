// How each kind of puzzle's status follows from its squares or letters. Every rule expects its pack active.

#include <algorithm>

#include "data/play_state.h"
#include "data/text_data_creator.h"
#include "progress/daily_modes.h"
#include "progress/letter_states.h"
#include "progress/listener.h"
#include "progress/milestones.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/solved_cells.h"

namespace PlayerProgress {

namespace {

using namespace TextDataCreator;

// The kind of suggestion that the grid makes after a daily puzzle.
constexpr int afterDailyPuzzleBox = 10;

// Complete outranks started, so callers need not exclude a finished puzzle from their second
// condition.
int StatusFrom(bool complete, bool started) {
    if (complete) return StatusComplete;
    return started ? StatusStarted : StatusNotStarted;
}

// Blocks are held as solved, so they are counted apart to tell whether the player has done
// anything. With 25 squares of which 5 are blocks, 5 solved is not started, 6 is started and 25 is
// complete.
int CrosswordStatus(const PackRecord& record, int pnum) {
    const std::span<const char> letters = ActiveLetters();
    int solved = 0;
    int blocks = 0;
    record.layout.ForEachSquare(pnum, [&](int, int place) {
        solved += record.cells[place] != 0;
        blocks += letters[place] == blockSquare;
    });
    // Outside the giant crossword, a square of nothing but blocks is a gap in the map.
    const int squares = record.layout.Squares();
    // In a gap, solved, blocks and squares are all equal: this keeps it from being complete, and
    // solved > blocks is false too, so it reads as not started.
    const bool isPuzzle = blocks < squares || record.family == PackFamily::Raruriz;
    return StatusFrom(solved == squares && isPuzzle, solved > blocks);
}

// The letter bits hold 1 for A, 2 for B and so on, with 0 for no letter: 3 gives 'A' + 3 - 1 =
// 'C'. The mask drops any other bits of the entry. A wrong letter still counts as assigned, so it
// starts the puzzle without bringing it nearer to completion.
int CodewordStatus(const PackRecord& record, int pnum) {
    const auto entries = record.LettersOf(pnum);
    int assigned = 0;
    int right = 0;
    for (int number = 0; number < CodewordNumbers; ++number) {
        const int letter = entries[number] & CodewordLetterBits;
        if (letter == 0) continue;
        ++assigned;
        right += 'A' + letter - 1 == CodewordsGeneralGetLetterAtNumber(pnum, number, record.pack);
    }
    return StatusFrom(right == CodewordNumbers, assigned > 0);
}

int QuotefallStatus(const PackRecord& record, int pnum) {
    const auto entries = record.LettersOf(pnum);
    int good = 0;
    for (int cell = 0; cell < QuoteCells; ++cell) {
        const char answer = QuotefallsGeneralGetLetterAtNumber(pnum, cell, record.pack);
        // A place whose answer is not a capital needs no entry and is good as it stands. The mask
        // keeps other bits of the entry out of the comparison.
        good += !IsCapital(answer) || (entries[cell] & QuotefallLetterBits) == answer;
    }
    return StatusFrom(good == QuoteCells, good > 0);
}

// Any tile with the right letter will do.
int WordSlideStatus(const PackRecord& record, int pnum) {
    const int board = pnum * wordSlideBoardSquares;
    const auto tiles = record.LettersOf(pnum);
    int good = 0;
    for (int slot = 0; slot < WordSlideSlots; ++slot) {
        const char answer = getLetter(board + WordSlideSquareOfSlot(slot));
        // A tile entry is a square on this puzzle's own board, not a letter, so both sides look
        // their letter up from the board's first square. Comparing letters instead of squares is
        // what makes two tiles with the same letter interchangeable.
        good += !IsCapital(answer) || getLetter(board + tiles[slot]) == answer;
    }
    return StatusFrom(good == WordSlideSlots, good > 0);
}

// A word with any state but 0 starts the puzzle, while completion needs SevenWordsSolved in each
// of them. The tile mask plays no part.
int SevenWordsStatus(const PackRecord& record, int pnum) {
    const auto words = record.LettersOf(pnum);
    return StatusFrom(std::ranges::count(words, SevenWordsSolved) == SevenWordsWords,
                      std::ranges::count(words, 0) < SevenWordsWords);
}

// The quote is fetched by place alone, so the data of puzzle pnum must have been set up
// beforehand, as UpdateStatusOfActivePack does. Capitals in the quote are the given letters;
// AsCapital lets an entry of 'E' match an answer of 'e'.
int CryptogramStatus(const PackRecord& record, int pnum) {
    const auto entries = record.LettersOf(pnum);
    int given = 0;
    int matched = 0;
    int good = 0;
    for (int place = 0; place < QuoteCells; ++place) {
        // Where char is signed, a character above 127 would be negative without this cast and
        // would pass the answer < 'A' test below, which is meant for spaces, digits and
        // punctuation that need no entry.
        const int answer = static_cast<unsigned char>(GetLetterInQuoteForCryptogramGeneral(place));
        const bool matches = AsCapital(entries[place]) == AsCapital(answer);
        given += answer >= 'A' && answer <= 'Z';
        matched += matches;
        good += matches || answer < 'A';
    }
    // The given squares match from the start; a puzzle is started once the player has matched one more.
    return StatusFrom(good == QuoteCells, matched > given);
}

int WorkOutStatus(const PackRecord& record, int pnum) {
    switch (record.family) {
        case PackFamily::Codewords: return CodewordStatus(record, pnum);
        case PackFamily::Quotefalls: return QuotefallStatus(record, pnum);
        case PackFamily::WordSlide: return WordSlideStatus(record, pnum);
        case PackFamily::SevenWords: return SevenWordsStatus(record, pnum);
        case PackFamily::Cryptograms: return CryptogramStatus(record, pnum);
        default: return CrosswordStatus(record, pnum);
    }
}

void ReportCompletion() {
    zerostaticnumcompleted();
    FireNumCompletedEvents();
}

void SuggestNextPuzzle() {
    Listener().SetupNextPuzzleBox(afterDailyPuzzleBox, false);
    playState.deliberatepuzzleselection = true;
}

void UpdatePuzzle(const PackRecord& record, int pnum) {
    if (pnum < 0 || pnum >= record.PuzzlesInData()) return;
    record.status[pnum] = WorkOutStatus(record, pnum);
    // Everything below runs whenever the status comes out complete, even if it was so before;
    // telling a fresh completion from an old one is left to JustCompleted. After a walk through a
    // pack, LastThemedPuzzleCompleted therefore holds its highest complete number.
    if (record.status[pnum] != StatusComplete) return;
    LastThemedPuzzleCompleted = pnum;
    ReportCompletion();
    if (record.pack == Packs::DTC) SuggestNextPuzzle();
}

// The length is negative when there is no puzzle today.
void UpdateDailyWord(int& status, int length) {
    int solved = 0;
    for (int place = 0; place < length; ++place) solved += GetSolvedGridStatus(place) != 0;
    // A length of -1 skips the loop and leaves solved at 0, which differs from -1, so a day
    // without a puzzle is not started instead of complete.
    status = StatusFrom(solved == length, solved > 0);
    if (status != StatusComplete) return;
    ReportCompletion();
    SuggestNextPuzzle();
}

void UpdateOldDailyDiamond(int gx, int gy) {
    // One bound serves both axes. Without it a column past the edge would turn into a puzzle of
    // the next row.
    if (std::min(gx, gy) < 0 || std::max(gx, gy) >= GiantLayout.columns) return;
    int solved = 0;
    int blocks = 0;
    GiantLayout.ForEachSquare(gx + gy * GiantLayout.columns, [&](int, int place) {
        // Blocks come back as 1 from GetSolvedGridStatus, so solved is never below blocks and only
        // a square the player filled makes it greater.
        solved += GetSolvedGridStatus(place) != 0;
        blocks += getLetter(place) == blockSquare;
    });
    DailyDiamondPuzzleStatus = StatusFrom(solved == GiantLayout.Squares(), solved > blocks);
    if (DailyDiamondPuzzleStatus == StatusComplete) ReportCompletion();
}

bool IsReplayOfCrossword(const PackRecord& record) {
    return record.IsCrossword() && playState.TTStatus != ReplayStatus::Off;
}

}  // namespace

void UpdateStatusOfThisPuzzle(int gx, int gy) {
    const Packs pack = packState.puzzleplaying;
    if (const PackRecord* record = ActiveRecord()) {
        // A crossword's replay leaves the stored status as it was. The letter families go on,
        // which is how SaveAnIndividualPuzzle notices that their replay has been completed.
        if (IsReplayOfCrossword(*record)) return;
        if (pack == Packs::DTC) {
            UpdatePuzzle(*record, playState.validGrids[0]);
        } else {
            UpdateStatusIn(pack, gx, gy);
        }
    } else if (pack == Packs::FOTD) {
        UpdateDailyWord(FOTDPuzzleStatus, getFOTDAnswerLen());
    } else if (pack == Packs::MISSINGLETTERS) {
        UpdateDailyWord(MissingLettersPuzzleStatus, getMissingLettersAnswerLen());
    } else if (pack == Packs::OLDDAILYDIAMOND && playState.TTStatus == ReplayStatus::Off) {
        UpdateOldDailyDiamond(gx, gy);
    }
}

void UpdateStatusOfCurrentPuzzle() {
    UpdateStatusOfThisPuzzle(static_cast<int>(playState.gridX) / GridStepsPerSection,
                             static_cast<int>(playState.gridY) / GridStepsPerSection);
}

void UpdateStatusIn(Packs pack, int gx, int gy) {
    const PackRecord* record = RecordOf(pack);
    // With 10 columns, gx 10 in row 0 would give 10, the number of the first puzzle in row 1, so
    // gx is checked here. A gy out of range gives a number below 0 or past the end, which
    // UpdatePuzzle turns away.
    if (!record || gx < 0 || gx >= record->layout.columns) return;
    // Must come before UpdatePuzzle, whose rules read letters from the active pack.
    const ActivePackScope active(pack);
    UpdatePuzzle(*record, gx + gy * record->layout.columns);
}

void UpdateStatusOfActivePack() {
    const PackRecord* record = ActiveRecord();
    if (!record) {
        // The daily word puzzles ignore the position, so 0, 0 serves for them.
        UpdateStatusOfThisPuzzle(0, 0);
        return;
    }
    if (IsReplayOfCrossword(*record)) return;
    for (int pnum = 0; pnum < record->PuzzlesInData(); ++pnum) {
        // CryptogramStatus reads the quote set up last, so this has to be done anew for each
        // puzzle before its update.
        if (record->family == PackFamily::Cryptograms) SetUpDataForACryptogramsPuzzle(record->pack, pnum);
        UpdatePuzzle(*record, pnum);
    }
}

void SetupMiniPuzzleStatus() {
    // With a replay still on, crossword packs would be passed over below and keep their old
    // statuses.
    playState.TTStatus = ReplayStatus::Off;
    const auto update = [](Packs pack) {
        const ActivePackScope active(pack);
        UpdateStatusOfActivePack();
    };
    for (const PackRecord& record : AllPackRecords()) update(record.pack);
    update(Packs::FOTD);
    update(Packs::MISSINGLETTERS);

    for (const PackRecord& tower : RecordsOf(PackFamily::Tower)) {
        TowerMaxHeightForThisChapter[PackSlot(tower.pack)] =
            WorkOutMaxHeightInThisChapter(GetTowerChapterOn(tower.pack));
    }
}

}  // namespace PlayerProgress

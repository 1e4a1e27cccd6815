/*
 * Finds the themed crossword of a date and works out which squares of the current one belong to a
 * themed word that is fully solved. The flags are computed in one sweep by
 * DTCsetupcharinthemedwordflags and read square by square afterwards, so the sweep has to be
 * repeated when the solved squares change. The puzzle number for today is cached in the store
 * along with the date it was worked out for.
 */
#include "data/store/daily_themed.h"

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "data/text_utils.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "engine/text.h"
#include "progress/solved_cells.h"

namespace TextDataCreator {

namespace {

constexpr int firstYear = 2000;

const dtcpuzzleData& Puzzle(int index) {
    // An empty record stands in for an index outside the table, such as the -1 of a date without a
    // puzzle, so its title and blurb read as empty.
    static constexpr dtcpuzzleData none;
    return Holds(comp().DTCpuzzledata, index) ? comp().DTCpuzzledata[index] : none;
}

// A date with a part missing or unreadable matches no day.
bool IsDated(std::string_view date, int day, int month, int year) {
    // The file writes day-month-year with the year counted from 2000: "5-3-24" matches 5, 3 and
    // 2024. TakeField removes what it returns, so the order of the parts here must be that of the
    // text.
    for (int part : {day, month, year - firstYear}) {
        if (engine::ParseInt(TextUtils::TakeField(date, '-')) != part) return false;
    }
    return true;
}

// The word through a square along its row (step 1) or its column (step of one window row).
void FlagWordIfSolved(const SectionWindow& window, int start, int step) {
    // Goes back to the line's first square. With a side of 15 and start 37, step 1 gives 37 - 7 =
    // 30 and an end of 44; step 15 gives 37 - 2 * 15 = 7 and an end of 217. Without these bounds a
    // word at the edge would run on into the next row.
    const int lineStart = start - start / step % window.side * step;
    const int lineEnd = lineStart + (window.side - 1) * step;
    const auto isOpen = [&window](int index) { return getLetter(window.Square(index)) != blockSquare; };

    int first = start;
    int last = start;
    while (first > lineStart && isOpen(first - step)) first -= step;
    while (last < lineEnd && isOpen(last + step)) last += step;

    // The whole word is checked before a flag is set, so that a partly solved word leaves no
    // marks. Progress is asked by the square's place in the grid, while the flags go by place in
    // the window.
    for (int index = first; index <= last; index += step) {
        if (PlayerProgress::GetSolvedGridStatus(window.Square(index)) == 0) return;
    }
    for (int index = first; index <= last; index += step) comp().dtccharinthemedwordflags[index] = true;
}

}  // namespace

int GETDTCPuzzleForThisDate(int day, int month, int year) {
    for (int index = 0; index < comp().NumberOfDTCPuzzles; ++index) {
        if (IsDated(Puzzle(index).date, day, month, year)) return index;
    }
    return -1;
}

int HowManyDTCPuzzlesUptoAndIncludingThisDate() {
    Store& store = comp();
    const engine::DateTime today = engine::Now();
    // The search through the dates is repeated when the day has changed, so a run that goes past
    // midnight moves on to the next puzzle.
    if (today.day() != store.testedday || today.month() != store.testedmonth ||
        today.year() != store.testedyear) {
        store.testedday = today.day();
        store.testedmonth = today.month();
        store.testedyear = today.year();
        // Index + 1 is the number of puzzles up to today as long as the file lists one a day in
        // date order. The -1 for no puzzle becomes 0.
        store.testedanswer =
            GETDTCPuzzleForThisDate(store.testedday, store.testedmonth, store.testedyear) + 1;
    }
    return store.testedanswer;
}

std::string GetDTCTitleString(int index) {
    return std::string(Puzzle(index).title);
}
std::string GetDTCBlurbString(int index) {
    return std::string(Puzzle(index).blurb);
}

bool getDTCAcrossClueIsThemedFromClueNumber(int puzzle, int number) {
    const dtcpuzzleData& record = Puzzle(puzzle);
    // The themed marks are in the order of the clues, so the clue's index also finds its mark.
    return packState.puzzleplaying == Packs::DTC &&
           At(record.acrosscluesthemed,
              FindClue(std::span(record.acrossclues).first(record.numacrossclues), number));
}

bool getDTCDownClueIsThemedFromClueNumber(int puzzle, int number) {
    const dtcpuzzleData& record = Puzzle(puzzle);
    return packState.puzzleplaying == Packs::DTC &&
           At(record.downcluesthemed,
              FindClue(std::span(record.downclues).first(record.numdownclues), number));
}

void DTCsetupcharinthemedwordflags() {
    comp().dtccharinthemedwordflags.fill(false);
    const int puzzle = playState.validGrids[0];
    const SectionWindow window = CurrentWindow();
    for (int index = 0; index < window.SquareCount(); ++index) {
        // Squares without a clue number start no word. One number may start both an across and a
        // down word, so both are tried.
        const int number = ClueNumberOfCode(GetCurrentClueNumber(index));
        if (number < 1) continue;
        if (getDTCAcrossClueIsThemedFromClueNumber(puzzle, number)) FlagWordIfSolved(window, index, 1);
        if (getDTCDownClueIsThemedFromClueNumber(puzzle, number))
            FlagWordIfSolved(window, index, window.side);
    }
}

bool DTCIsThisLetterInThemedWord(int windowIndex) {
    return At(comp().dtccharinthemedwordflags, windowIndex);
}

}  // namespace TextDataCreator

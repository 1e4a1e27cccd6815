/*
 * Records when the daily puzzles were played, clears their solved marks for a fresh start, and
 * asks the store whether a themed crossword is dated today. The date setters share one drawn
 * reward in packState, so recording a date for one puzzle drops the reward for the others too.
 */
#include "progress/daily_modes.h"

#include "data/pack_state.h"
#include "data/store/daily_themed.h"
#include "data/store/daily_words.h"

namespace PlayerProgress {

namespace {

void RecordPlayDate(int& field, int date) {
    StoreSetting(field, date);
    packState.DDcoinsreward = 0;
    packState.DDtokensreward = 0;
}

}  // namespace

void SetLastDailyDiamondPlayDate(int date) {
    RecordPlayDate(LastDailyDiamondPlayDate, date);
}

void SetLastFactOfTheDayPlayDate(int date) {
    RecordPlayDate(LastFactOfTheDayPlayDate, date);
}

void SetLastMissingLettersPlayDate(int date) {
    RecordPlayDate(LastMissingLettersPlayDate, date);
}

void zeroDailyDiamondProgress() {
    DDSolvedStatus.fill(0);
    SetNeedToSave(SAVE_JUSTONEPUZZLE);
}

void zeroFactOfTheDayProgress() {
    FOTDSolvedStatus.fill(0);
    FOTDPuzzleStatus = StatusNotStarted;
    SetNeedToSave(SAVE_JUSTONEPUZZLE);
}

void zeroMissingLettersProgress() {
    const int length = TextDataCreator::getMissingLettersAnswerLen();
    for (int place = 0; place < std::ssize(MissingLettersSolvedStatus); ++place) {
        // The length test comes first, so no letter is asked for past the answer's end. With
        // length 5 and the clue A#B#C the marks are 1, 0, 1, 0, 1, and the places after them get
        // 0.
        MissingLettersSolvedStatus[place] =
            place < length && TextDataCreator::getMissingLettersClueLetterAtPlace(place) != '#';
    }
    MissingLettersPuzzleStatus = StatusNotStarted;
    SetNeedToSave(SAVE_JUSTONEPUZZLE);
}

bool IsADTCAvailableToday() {
    // The store keeps this answer for the day.
    return TextDataCreator::HowManyDTCPuzzlesUptoAndIncludingThisDate() > 0;
}

}  // namespace PlayerProgress

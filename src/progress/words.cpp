#include "progress/words.h"

#include <algorithm>
#include <numeric>

#include "data/play_state.h"
#include "data/session_state.h"
#include "data/text_data_creator.h"
#include "engine/text.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/letter_states.h"
#include "progress/listener.h"
#include "progress/pack_record.h"
#include "progress/puzzle_status.h"
#include "progress/solved_cells.h"

namespace PlayerProgress {

namespace {

constexpr int mostFlyingCoins = 20;
constexpr int firstWordLesson = 2;

enum class Square { Block, Unsolved, Solved };
using Window = std::array<Square, 13 * 13>;

struct WordCounts {
    int all = 0;
    int found = 0;
};

// A word is a whole run of two or more letters between blocks or edges.
void CountLine(const Window& window, int side, int start, int step, WordCounts& counts) {
    int length = 0;
    bool solved = true;
    for (int position = 0; position <= side; ++position) {
        const Square square = position < side ? window[start + position * step] : Square::Block;
        if (square != Square::Block) {
            ++length;
            solved = solved && square == Square::Solved;
            continue;
        }
        if (length >= 2) {
            ++counts.all;
            if (solved) ++counts.found;
        }
        length = 0;
        solved = true;
    }
}

WordCounts CountWords(int pnum) {
    const PackRecord* record = ActiveRecord();
    if (AnySevenWords()) {
        return {SevenWordsWords,
                static_cast<int>(std::ranges::count(record->LettersOf(pnum), SevenWordsSolved))};
    }
    if (record && !record->IsCrossword()) return {};

    const MapLayout layout = record ? record->layout : GiantLayout;
    const std::span<const char> letters = TextDataCreator::ActiveLetters();
    // Outside a replay the pack's own squares are what GetSolvedGridStatus reads, so they are read here
    // without finding the pack again for each square: a recount asks for every square of every crossword.
    const bool ownSquares =
        record && record->family != PackFamily::Codewords && playState.TTStatus == ReplayStatus::Off;
    Window window{};
    layout.ForEachSquare(pnum, [&](int index, int place) {
        if (EntryOf(letters, place) == TextDataCreator::blockSquare) return;
        const int status = ownSquares ? EntryOf(record->cells, place) : GetSolvedGridStatus(place);
        window[index] = status == 1 ? Square::Solved : Square::Unsolved;
    });
    WordCounts counts;
    for (int line = 0; line < layout.side; ++line) {
        CountLine(window, layout.side, line * layout.side, 1, counts);
        CountLine(window, layout.side, line, layout.side, counts);
    }
    return counts;
}

bool IsActive(std::initializer_list<Packs> modes) {
    return std::ranges::count(modes, packState.puzzleplaying) > 0;
}

void RecountCurrentPuzzle() {
    const int pnum = playState.validGrids[0];
    if (const PackRecord* record = ActiveRecord())
        SetEntry(record->wordsFound, pnum, CalculateNumWordsFoundFromPnum(pnum));
    NumberOfWordsFound = sumofnumwordsfoundperpuzzle();
    SetNeedToSave(SAVE_CURRENCY);
}

void AwardTrophy(int trophy) {
    IncreaseCoins(RewardForTrophyWord);
    SetPlayerOwnsTrophy(trophy);
    Listener().QueueAPopup(ProgressPopup::TROPHY_WORD_FOUND);
    Listener().EventHappened(questType::FINDATROPHY);
    if (RewardForTrophyWord > 0) Listener().FlyCoins(std::min(RewardForTrophyWord, mostFlyingCoins));
}

void CountIf(bool condition, int& counter) {
    if (condition) StoreSetting(counter, counter + 1);
}

}  // namespace

void SetStatsForAFoundWord(const std::string& word, bool across) {
    LastWordFound = word;
    LastWordFoundIsHoriz = across;
    int& lesson = sessionState.lessonUserData[firstWordLesson];
    if (NumberOfWordsFound == 1 && lesson == 0) lesson = 1;

    if (const int trophy = TextDataCreator::IsWordATrophyWord(word); trophy != -1) AwardTrophy(trophy);

    const std::size_t length = engine::Utf16Length(word);
    CountIf(length == 3, HowMany3LetterWords);
    CountIf(length == 11, HowMany11LetterWords);
    CountIf(word.starts_with('A'), HowManyWordsStartA);
    CountIf(word.ends_with('E'), HowManyWordsEndE);
    Listener().DealWithQuestsAfterWordFound();
}

void IncreaseNumberOfWordsFound() {
    const bool counts =
        !IsActive({Packs::OLDDAILYDIAMOND, Packs::FOTD, Packs::CROSSWORDCLIMBER, Packs::JIGSAW});
    // A replay finds nothing new, and its squares would give too low a count.
    if (counts && playState.TTStatus == ReplayStatus::Off) RecountCurrentPuzzle();
    if (IsActive({Packs::DTC})) TextDataCreator::DTCsetupcharinthemedwordflags();

    Listener().PlaySfx("whoosh");
    Listener().FlyCoins(RewardForFindingWord);
    IncreaseCoins(RewardForFindingWord);
    Listener().UpDateProgressText();
    UpdateStatusOfCurrentPuzzle();

    if (counts && seeIfWholePuzzleFinished()) Listener().QueueAPopup(ProgressPopup::EVERYTHING_FOUND);
}

int CalculateNumWordsInPuzzleFromPnum(int pnum) {
    return CountWords(pnum).all;
}

int CalculateNumWordsFoundFromPnum(int pnum) {
    return IsActive({Packs::FOTD, Packs::CROSSWORDCLIMBER, Packs::JIGSAW}) ? 0 : CountWords(pnum).found;
}

int WordsFoundIn(Packs pack, int pnum) {
    const PackRecord* record = RecordOf(pack);
    return record ? EntryOf(record->wordsFound, pnum) : 0;
}

void recalculatenumwordsfoundperpuzzle() {
    for (const PackRecord& record : AllPackRecords()) {
        if (record.wordsFound.empty()) continue;
        const ActivePackScope active(record.pack);
        for (int pnum = 0; pnum < record.PuzzlesInData(); ++pnum) {
            record.wordsFound[pnum] = CalculateNumWordsFoundFromPnum(pnum);
        }
    }
}

int sumofnumwordsfoundperpuzzle() {
    int sum = 0;
    for (const PackRecord& record : AllPackRecords()) {
        if (record.wordsFound.empty()) continue;
        sum = std::accumulate(record.wordsFound.begin(), record.wordsFound.begin() + record.PuzzlesInData(),
                              sum);
    }
    return sum;
}

bool allStandardWordsFound() {
    return NumberOfWordsFound == TextDataCreator::getWholeNumberOfWords();
}

bool seeIfWholePuzzleFinished() {
    return allStandardWordsFound();
}

}  // namespace PlayerProgress

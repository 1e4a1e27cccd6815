#include "progress/words.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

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

struct WordCounts {
    int all = 0;
    int found = 0;
};

// A puzzle's lines as bits, one for each square along a line: the squares that are not blocks, and those of
// them that are solved. Across lines are the rows, bit by column; down lines the columns, bit by row.
class Lines {
public:
    static constexpr int mostSide = 13;

    void Add(int row, int column, bool open, bool solved) {
        solved = solved && open;
        across_.open[row] |= open << column;
        across_.solved[row] |= solved << column;
        down_.open[column] |= open << row;
        down_.solved[column] |= solved << row;
    }

    // A word is a whole run of two or more open squares between blocks or edges.
    WordCounts Count(int side) const {
        WordCounts counts;
        for (int line = 0; line < side; ++line) {
            CountRuns(across_.open[line], across_.solved[line], counts);
            CountRuns(down_.open[line], down_.solved[line], counts);
        }
        return counts;
    }

private:
    struct Direction {
        std::array<unsigned, mostSide> open{};
        std::array<unsigned, mostSide> solved{};
    };

    static void CountRuns(unsigned open, unsigned solved, WordCounts& counts) {
        while (open != 0) {
            // Adding the lowest bit carries through the lowest run and clears it.
            const unsigned run = open & ~(open + (open & (0u - open)));
            open &= ~run;
            if ((run & (run - 1)) == 0) continue;
            ++counts.all;
            if ((run & ~solved) == 0) ++counts.found;
        }
    }

    Direction across_;
    Direction down_;
};

// Reads the pack's tables directly when the whole puzzle lies within both, as every puzzle of the shipped
// data does: the same squares that the lookups square by square would give, in a fraction of the time.
bool ReadOwnSquares(const MapLayout& layout, int pnum, std::span<const char> letters,
                    std::span<const std::uint16_t> cells, Lines& lines) {
    const int origin = layout.Origin(pnum);
    const int end = layout.End(pnum);
    if (origin < 0 || end > std::ssize(letters) || end > std::ssize(cells)) return false;
    for (int row = 0; row < layout.side; ++row) {
        const char* letter = letters.data() + origin + row * layout.Width();
        const std::uint16_t* cell = cells.data() + origin + row * layout.Width();
        for (int column = 0; column < layout.side; ++column)
            lines.Add(row, column, letter[column] != TextDataCreator::blockSquare, cell[column] == 1);
    }
    return true;
}

WordCounts CountWords(int pnum) {
    const PackRecord* record = ActiveRecord();
    if (AnySevenWords()) {
        return {SevenWordsWords,
                static_cast<int>(std::ranges::count(record->LettersOf(pnum), SevenWordsSolved))};
    }
    if (record && !record->IsCrossword()) return {};

    const MapLayout layout = record ? record->layout : GiantLayout;
    if (layout.side > Lines::mostSide) return {};
    const std::span<const char> letters = TextDataCreator::ActiveLetters();
    // Outside a replay the pack's own squares are what GetSolvedGridStatus reads, so they are read here
    // without finding the pack again for each square: a recount asks for every square of every crossword.
    const bool ownSquares =
        record && record->family != PackFamily::Codewords && playState.TTStatus == ReplayStatus::Off;
    Lines lines;
    if (!ownSquares || !ReadOwnSquares(layout, pnum, letters, record->cells, lines)) {
        layout.ForEachSquare(pnum, [&](int index, int place) {
            if (EntryOf(letters, place) == TextDataCreator::blockSquare) return;
            const int status = ownSquares ? EntryOf(record->cells, place) : GetSolvedGridStatus(place);
            lines.Add(index / layout.side, index % layout.side, true, status == 1);
        });
    }
    return lines.Count(layout.side);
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

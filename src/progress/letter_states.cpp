/*
 * Reads and writes what the player has entered in four kinds of puzzle, plus the word states of
 * SevenWords. Each call finds the pack's record and takes from it the stretch of entries for one
 * puzzle. The meaning of an entry depends on the family: Codewords keeps marks in the same number
 * as the letter, Cryptograms shows a lock by a capital, and Quotefalls and WordSlide keep marks in
 * a second table. In the families that store letters or tiles, 0 stands for an empty place.
 */
#include "progress/letter_states.h"

#include <algorithm>

#include "data/play_state.h"
#include "data/store/cryptograms.h"
#include "data/store/quotefalls.h"
#include "data/store/sizes.h"
#include "progress/listener.h"
#include "progress/pack_record.h"
#include "progress/solved_cells.h"

namespace PlayerProgress {

namespace {

using Entries = std::span<std::uint16_t>;
using enum PackFamily;

// The span is a view into the record, so writing through it changes the stored progress itself.
Entries Letters(PackFamily family, int puzzlenum, Packs pack) {
    return RecordIn(family, pack).LettersOf(puzzlenum);
}

Entries Marks(PackFamily family, int puzzlenum, Packs pack) {
    return RecordIn(family, pack).MarksOf(puzzlenum);
}

// The marks go together with the old entry. Otherwise a new value would inherit the wrong or
// locked mark of the one it replaces.
void StoreWithoutMarks(PackFamily family, int puzzlenum, int index, int value, Packs pack) {
    SetEntry(Letters(family, puzzlenum, pack), index, value);
    SetEntry(Marks(family, puzzlenum, pack), index, 0);
}

void StoreAndSave(Entries entries, int index, int value) {
    // An index outside the puzzle leaves before both the write and the save.
    if (!InTable(entries, index)) return;
    entries[index] = value;
    SaveCurrentPuzzle();
}

// The first code number that holds the letter (0 for A), or -1.
int NumberHolding(int puzzlenum, int letter, Packs pack) {
    // Letter -1 would otherwise become a search for 0 and find the first empty number.
    if (letter < 0) return -1;
    const Entries entries = Letters(Codewords, puzzlenum, pack);
    // Letters are stored one higher, as 0 means empty: C is letter 2 and stored as 3. The mask
    // removes the marks first, so a locked or wrong C is found as well.
    const auto found =
        std::ranges::find(entries, letter + 1, [](int entry) { return entry & CodewordLetterBits; });
    return found != entries.end() ? found - entries.begin() : -1;
}

}  // namespace

// Families without a case here, SevenWords among them, count as 0.
int LettersAssigned(int puzzlenum, Packs pack) {
    switch (FamilyOf(pack)) {
        case Codewords: return GetCodewordsGeneralLettersAssigned(puzzlenum, pack);
        case Cryptograms: return GetCryptogramsGeneralLettersAssigned(puzzlenum, pack);
        case Quotefalls: return GetQuotefallsGeneralLettersAssigned(puzzlenum, pack);
        case WordSlide: return GetWordSlideGeneralLettersAssigned(puzzlenum, pack);
        default: return 0;
    }
}

int GetCodewordsGeneralSolvedLettersStatus(int puzzlenum, int number, Packs pack) {
    return EntryOf(Letters(Codewords, puzzlenum, pack), number) & CodewordLetterBits;
}

void SetCodewordsGeneralSolvedLettersStatus(int puzzlenum, int number, int entry, Packs pack) {
    // Only the letter part is checked against the limit. Marks may be set in the same entry and
    // are stored with it.
    if ((entry & CodewordLetterBits) <= CodewordNumbers)
        SetEntry(Letters(Codewords, puzzlenum, pack), number, entry);
}

bool GetCodewordsGeneralSolvedLettersWrongStatus(int puzzlenum, int number, Packs pack) {
    const int entry = EntryOf(Letters(Codewords, puzzlenum, pack), number);
    // A wrong mark on a number without a letter does not count as wrong.
    return (entry & MarkWrong) && (entry & CodewordLetterBits);
}

bool GetCodewordsGeneralSolvedLettersLockedStatus(int puzzlenum, int number, Packs pack) {
    return EntryOf(Letters(Codewords, puzzlenum, pack), number) & MarkLocked;
}

int GetCodewordsGeneralLettersAssigned(int puzzlenum, Packs pack) {
    return std::ranges::count_if(Letters(Codewords, puzzlenum, pack),
                                 [](int entry) { return (entry & CodewordLetterBits) != 0; });
}

bool IsThisCodewordGeneralLetterLocked(int puzzlenum, int letter, Packs pack) {
    // For a letter not yet placed, NumberHolding gives -1, and that goes on as the index. The
    // lookup in EntryOf has to cope with it.
    return GetCodewordsGeneralSolvedLettersLockedStatus(puzzlenum, NumberHolding(puzzlenum, letter, pack),
                                                        pack);
}

bool HasCodewordGeneralLetterBeenUsed(int puzzlenum, int letter, Packs pack) {
    return NumberHolding(puzzlenum, letter, pack) != -1;
}

void ClearCodewordGeneralLetterUsed(int puzzlenum, int letter, Packs pack) {
    // Storing 0 removes the marks along with the letter. If several numbers hold the letter, only
    // the first is cleared.
    SetCodewordsGeneralSolvedLettersStatus(puzzlenum, NumberHolding(puzzlenum, letter, pack), 0, pack);
}

int GetCryptogramsGeneralSolvedLettersStatus(int puzzlenum, int place, Packs pack) {
    return EntryOf(Letters(Cryptograms, puzzlenum, pack), place);
}

void SetCryptogramsGeneralSolvedLettersStatus(int puzzlenum, int place, int character, Packs pack) {
    const Entries entries = Letters(Cryptograms, puzzlenum, pack);
    // The check protects two tables, as the same place also indexes the wrong flags in playState.
    if (!InTable(entries, place)) return;
    // A new character is not yet known to be wrong, so the old flag must go. These flags are
    // indexed by place alone, not by puzzle or pack.
    playState.cryptogramletteriswrong[place] = false;
    entries[place] = character;
}

bool GetCryptogramsGeneralSolvedLettersLockedStatus(int puzzlenum, int place, Packs pack) {
    // The case of the character carries the lock: E is locked, e is not.
    return IsCapital(GetCryptogramsGeneralSolvedLettersStatus(puzzlenum, place, pack));
}

int GetCryptogramsGeneralLettersAssigned(int puzzlenum, Packs pack) {
    // Entries are turned into capitals before the test, so e and E both count, while an empty 0
    // does not.
    return std::ranges::count_if(Letters(Cryptograms, puzzlenum, pack), IsCapital, AsCapital);
}

void ZeroCryptogramsSolvedLettersStatus(int puzzlenum, Packs pack) {
    for (int place = 0; place < QuoteCells; ++place)
        SetCryptogramsGeneralSolvedLettersStatus(puzzlenum, place, 0, pack);
    // The clue letters must come after the loop, which would wipe them again.
    TextDataCreator::CryptogramsGeneralSetupClueLetters(puzzlenum, pack);
}

int GetQuotefallsGeneralSolvedLettersStatus(int puzzlenum, int cell, Packs pack) {
    return EntryOf(Letters(Quotefalls, puzzlenum, pack), cell) & QuotefallLetterBits;
}

void QuotefallGeneralSetSolvedLettersStatus(int puzzlenum, int column, int row, int letter, Packs pack) {
    // Cells are numbered row by row: column 3 in row 2 is 3 plus twice quoteColumns.
    StoreAndSave(Letters(Quotefalls, puzzlenum, pack), column + row * TextDataCreator::quoteColumns, letter);
}

void ZeroQuotefallsGeneralSolvedLettersStatus(int puzzlenum, int cell, int value, Packs pack) {
    // Stores the value it is given, which need not be 0, and always clears the marks.
    StoreWithoutMarks(Quotefalls, puzzlenum, cell, value, pack);
}

void SetQuotefallsGeneralSolvedLettersLockedStatus(int puzzlenum, int cell, int marks, Packs pack) {
    // Replaces the whole marks entry. Setting only the lock this way drops a wrong mark, so pass
    // both bits to keep both.
    SetEntry(Marks(Quotefalls, puzzlenum, pack), cell, marks);
}

bool GetQuotefallsGeneralSolvedLettersLockedStatus(int puzzlenum, int cell, Packs pack) {
    return EntryOf(Marks(Quotefalls, puzzlenum, pack), cell) & MarkLocked;
}

bool GetQuotefallsGeneralSolvedLettersErrorStatus(int puzzlenum, int cell, Packs pack) {
    return EntryOf(Marks(Quotefalls, puzzlenum, pack), cell) & MarkWrong;
}

int GetQuotefallsGeneralLettersAssigned(int puzzlenum, Packs pack) {
    return std::ranges::count_if(Letters(Quotefalls, puzzlenum, pack), [](int entry) {
        // Neither an empty cell, a space nor a cell that takes no letter counts as assigned.
        return entry != 0 && entry != ' ' && entry != QuotefallNoLetter;
    });
}

void InitialiseQuoteFalls(Packs pack) {
    const PackRecord& record = RecordIn(Quotefalls, pack);
    // Covers the marks of all puzzles in the pack at once, while the letters are set puzzle by
    // puzzle below. Progress in the pack is lost.
    std::ranges::fill(record.marks, 0);
    for (int puzzle = 0; puzzle < record.puzzles; ++puzzle) {
        const Entries entries = record.LettersOf(puzzle);
        for (int cell = 0; cell < QuoteCells; ++cell) {
            const char answer =
                TextDataCreator::QuotefallsGeneralGetLetterAtNumber(puzzle, cell, record.pack);
            // Cells whose answer is a capital start empty for the player. The others get a fixed
            // value that keeps them out of the count of assigned letters.
            entries[cell] = IsCapital(answer) ? 0 : QuotefallNoLetter;
        }
    }
}

void WordslideGeneralSetSolvedLettersStatus(int puzzlenum, int column, int row, int tile, Packs pack) {
    StoreAndSave(Letters(WordSlide, puzzlenum, pack), column + row * TextDataCreator::wordSlideInnerSide,
                 tile);
}

void WordSlideGeneralRemoveThisFromAnswer(int puzzlenum, int tile, Packs pack) {
    // Empties every slot that holds the tile, but leaves the marks of those slots alone.
    std::ranges::replace(Letters(WordSlide, puzzlenum, pack), tile, 0);
}

void ZeroWordslideGeneralSolvedLettersStatus(int puzzlenum, int slot, int value, Packs pack) {
    StoreWithoutMarks(WordSlide, puzzlenum, slot, value, pack);
}

void SetWordslideGeneralSolvedLettersLockedStatus(int puzzlenum, int slot, int marks, Packs pack) {
    // Locked and wrong share one marks entry, so both setters write the same place and the later
    // call wins.
    SetWordslideGeneralSolvedorWrongStatus(puzzlenum, slot, marks, pack);
}

void SetWordslideGeneralSolvedorWrongStatus(int puzzlenum, int slot, int marks, Packs pack) {
    SetEntry(Marks(WordSlide, puzzlenum, pack), slot, marks);
}

int GetWordslideGeneralSolvedorWrongStatus(int puzzlenum, int slot, Packs pack) {
    // Returns all the marks together; the caller tests the bit it needs.
    return EntryOf(Marks(WordSlide, puzzlenum, pack), slot);
}

int GetWordSlideGeneralLettersAssigned(int puzzlenum, Packs pack) {
    return std::ranges::count_if(Letters(WordSlide, puzzlenum, pack), [](int tile) { return tile != 0; });
}

void SevenWordsGeneralSetSolverLetterStatus(int puzzlenum, int word, int state, Packs pack) {
    StoreAndSave(Letters(SevenWords, puzzlenum, pack), word, state);
}

void SetSevenWordsQuickstartLetters(int puzzlenum, Packs pack) {
    // Marks every word of the puzzle as hinted, overwriting any earlier state.
    std::ranges::fill(Letters(SevenWords, puzzlenum, pack), SevenWordsHinted);
    Listener().SetgridContainerHiddenRecursive(false);
    SaveCurrentPuzzle();
}

void ZeroSevenWordsSolvedLettersStatus(int puzzlenum, Packs pack) {
    std::ranges::fill(Letters(SevenWords, puzzlenum, pack), 0);
    // The tile mask is a single entry per puzzle outside the word states, so the fill does not
    // reach it and it needs its own reset.
    SetEntry(RecordIn(SevenWords, pack).tileMasks, puzzlenum, 0);
}

}  // namespace PlayerProgress

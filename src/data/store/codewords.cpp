/*
 * Looks up the letter behind a number of a codeword and, by searching the same table backwards,
 * the number behind a letter, so that the given letters can be entered in player progress by
 * number.
 */
#include "data/store/codewords.h"

#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/store.h"
#include "progress/letter_states.h"

namespace TextDataCreator {

namespace {

// Turns an upper-case letter into its place in the alphabet with the letter state's locked mark set.
constexpr int lockedLetterOffset = 64;

int NumberOfLetter(int puzzle, char letter, Packs pack) {
    // Number 0 is not compared: it is what remains when 25 down to 1 do not match, so a letter
    // missing from the order also gives 0.
    int number = alphabetSize - 1;
    while (number > 0 && CodewordsGeneralGetLetterAtNumber(puzzle, number, pack) != letter) --number;
    return number;
}

}  // namespace

char CodewordsGeneralGetLetterAtNumber(int puzzle, int number, Packs pack) {
    // Puzzle 2, number 3 is at 2 * 26 + 3 = 55.
    return At(PackPart(comp().CodewordAnswerOrder, PackFamily::Codewords, pack),
              puzzle * alphabetSize + number);
}

void CodewordsGeneralSetupClueLetters(int puzzle, Packs pack) {
    const auto given = PackPart(comp().CodewordClueLetters, PackFamily::Codewords, pack);
    for (int i = 0; i < codewordGivenLetters; ++i) {
        const char letter = At(given, puzzle * codewordGivenLetters + i);
        // 'C' is 67, and 67 + 64 = 131, which is 128 + 3.
        PlayerProgress::SetCodewordsGeneralSolvedLettersStatus(puzzle, NumberOfLetter(puzzle, letter, pack),
                                                               letter + lockedLetterOffset, pack);
    }
}

}  // namespace TextDataCreator

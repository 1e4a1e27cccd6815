#include "data/store/quotefalls.h"

#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"

namespace TextDataCreator {

namespace {

constexpr char takesNoLetter = '&';

template <typename Array>
auto Part(const Array& array, Packs pack) {
    return PackPart(array, PackFamily::Quotefalls, pack);
}

// The rows joined into one line, with one space for each run of blanks and row ends.
std::string JoinRows(int puzzle) {
    std::string line;
    bool inBlankRun = false;
    const auto addBlank = [&] {
        if (!inBlankRun) line += ' ';
        inBlankRun = true;
    };
    for (int square = 0; square < QFGLSIZE; ++square) {
        const char c = getLetter(puzzle * QFGLSIZE + square);
        if (c == blockSquare) {
            addBlank();
        } else {
            line += c;
            inBlankRun = false;
        }
        if (square % quoteColumns == quoteColumns - 1) addBlank();
    }
    line.pop_back();
    return line;
}

// Any character that sorts before the letters ends the word, and so does the end of a row: "I'm", "I," and
// an I in a row's last square stay capitals, where a test for a following blank alone would lower them.
bool IsTheWordI(const std::string& line, int index) {
    return Upper(line[index]) == 'I' && At(line, index - 1, ' ') == ' ' &&
           SortsBeforeLetters(At(line, index + 1, ' '));
}

}  // namespace

std::string GetQuoteFallAuthorGeneral(int puzzle, Packs pack) {
    const std::string_view author = At(Part(comp().Quotefallauthors, pack), puzzle);
    return VariableAnyQuotefalls(pack) && !author.empty() ? std::string(author) : "ERROR";
}

char getQuotefallGeneralClueLetter(int square, Packs pack) {
    const auto letters = Part(comp().QuotefallgridLetters, pack);
    if (!Holds(letters, square)) return 'A';
    if (!VariableAnyQuotefalls(pack)) return 0;
    return letters[square] == takesNoLetter ? blockSquare : letters[square];
}

char QuotefallsGeneralGetLetterAtNumber(int puzzle, int number, Packs pack) {
    if (!VariableAnyQuotefalls(pack)) return 0;
    return At(Part(comp().QuotefallgridShape, pack), puzzle * QFGLSIZE + number);
}

int GetSizeOfQuoteFallsGeneralPuzzle(int puzzle, Packs pack) {
    if (!VariableAnyQuotefalls(pack) || puzzle < 0 || puzzle >= QFNUMPERPACK) return 0;
    const auto letters = Part(comp().QuotefallgridLetters, pack).subspan(puzzle * QFGLSIZE, QFGLSIZE);
    return QFGLSIZE - static_cast<int>(std::ranges::count(letters, takesNoLetter));
}

std::string GetQuoteFallsQuote(int puzzle) {
    std::string line = JoinRows(puzzle);
    bool atSentenceStart = true;
    for (int index = 0; index < std::ssize(line); ++index) {
        char& c = line[index];
        if (IsTheWordI(line, index)) {
            c = 'I';
        } else if (!atSentenceStart) {
            c = Lower(c);
        }
        atSentenceStart = (atSentenceStart || c == '.') && SortsBeforeLetters(c);
    }
    return line;
}

}  // namespace TextDataCreator

/*
 * Unpacks one cryptogram from its three raw texts into the store: the board of squares, the plain
 * quote, the number of each letter, the author and the reveal. SetUpDataForACryptogramsPuzzle does
 * this in one go, and the getters and CryptogramsGeneralSetupClueLetters then read the result, so
 * it has to run first. The prepared puzzle is shared state, and preparing another replaces it.
 */
#include "data/store/cryptograms.h"

#include <array>
#include <cctype>

#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "progress/letter_states.h"

namespace TextDataCreator {

namespace {

constexpr int boardSquares = quoteRows * quoteColumns;
constexpr int narrowestBoard = 12;

// Both breaks start with this mark; the characters after it are filler.
constexpr char breakMark = '<';
constexpr size_t rowBreakLength = 4;
constexpr size_t authorBreakLength = 8;
// A letter, two digits and a separator.
constexpr size_t codeGroupLength = 4;

void LayOutQuote(std::string_view text, Store& store) {
    // Squares that the quote does not reach stay blank, and nothing remains of the puzzle prepared
    // before.
    store.cryptogramsquote.fill(blockSquare);
    store.cryptogramquote.clear();
    int square = 0;
    int row = 0;
    for (size_t i = 0; i < text.size() && square < boardSquares; ++i) {
        const char c = text[i];
        if (c == breakMark) {
            store.cryptogramquote += ' ';
            // Skips the 3 filler characters; the loop's own step skips the mark.
            i += rowBreakLength - 1;
            // The next row starts at its first square however short the last one was: the first
            // break leads to square 15, the second to 30. A fifth break leads to 75, which ends
            // the loop.
            square = ++row * quoteColumns;
            continue;
        }
        store.cryptogramquote += Upper(c);
        // A byte that continues a character goes into the quote text but takes no square, so that
        // a character of several bytes does not push the rest of the row along.
        if (!ContinuesCharacter(c)) store.cryptogramsquote[square++] = c == ' ' ? blockSquare : SquareFor(c);
    }
}

// The puzzle marks a given letter by one capital; the player sees it in every square of its number.
void GiveEverySquareOfAGivenLetter(Store& store) {
    // Two passes are needed because the capital may come after lower-case squares of the same
    // letter. With one 'E' and three 'e' on the board, all four end up as 'E'.
    std::array<bool, alphabetSize> given{};
    for (const char c : store.cryptogramsquote) {
        if (IsUpper(c)) given[c - 'A'] = true;
    }
    for (char& c : store.cryptogramsquote) {
        if (IsLower(c) && given[c - 'a']) c = Upper(c);
    }
}

void ReadCodes(std::string_view codes, Store& store) {
    store.cryptogramsletterequalsnumber.fill(0);
    // Stopping at i + 2 lets the last group do without its separator. "A07,B12" sets A to 7 and B
    // to 12.
    for (size_t i = 0; i + 2 < codes.size(); i += codeGroupLength) {
        const unsigned char tens = codes[i + 1];
        const unsigned char units = codes[i + 2];
        // A malformed group is passed over, and its letter keeps the 0 from the fill above.
        if (!IsUpper(codes[i]) || !std::isdigit(tens) || !std::isdigit(units)) continue;
        store.cryptogramsletterequalsnumber[codes[i] - 'A'] = 10 * (tens - '0') + (units - '0');
    }
}

void ReadReveal(std::string_view reveal, Store& store) {
    const size_t mark = reveal.find(breakMark);
    // Without a mark, substr takes the whole text as the author, and the reveal below starts from
    // that same text.
    store.cryptogramauthor = reveal.substr(0, mark);
    // The min keeps remove_prefix within the text when it ends inside the filler; going past the
    // end would be undefined.
    if (mark != reveal.npos) reveal.remove_prefix(std::min(mark + authorBreakLength, reveal.size()));
    store.cryptogramreveal = reveal.substr(0, reveal.find_first_of("<*"));
}

int LongestRow(const Store& store) {
    int longest = 0;
    for (int square = 0; square < boardSquares; ++square) {
        const int column = square % quoteColumns;
        // A letter in column 12 makes the row 13 long. Column 0 is passed over, which the floor of
        // 12 in GetCryptoGramPuzzleCappedMaxLineLength hides.
        if (column > 0 && store.cryptogramsquote[square] != blockSquare)
            longest = std::max(longest, column + 1);
    }
    return longest;
}

}  // namespace

void SetUpDataForACryptogramsPuzzle(Packs pack, int puzzle) {
    const std::optional<int> slot = GetCryptogramsPackMultiplier(pack);
    if (!slot || puzzle < 0 || puzzle >= CGNUMPERPACK) return;
    Store& store = comp();
    const int index = *slot * CGNUMPERPACK + puzzle;
    // The board must be laid out before the given letters are spread over it and the rows are
    // measured, since both read the squares.
    LayOutQuote(store.CryptogramPuzzle[index], store);
    GiveEverySquareOfAGivenLetter(store);
    ReadCodes(store.CryptogramCodes[index], store);
    ReadReveal(store.CryptogramReveal[index], store);
    store.cryptogrammaxlinelength = LongestRow(store);
}

char GetLetterInQuoteForCryptogramGeneral(int square) {
    return At(comp().cryptogramsquote, square, blockSquare);
}

int GetNumberForLetterCryptogramGeneral(int letter) {
    return At(comp().cryptogramsletterequalsnumber, letter);
}

int GetSizeOfCryptogramsGeneralPuzzle() {
    const auto squares = std::span(comp().cryptogramsquote).first(boardSquares);
    return static_cast<int>(std::ranges::count_if(squares, [](char c) { return IsUpper(c) || IsLower(c); }));
}

int GetCryptoGramPuzzleCappedMaxLineLength() {
    return std::max(comp().cryptogrammaxlinelength, narrowestBoard);
}

const std::string& GetCryptogramAuthor() {
    return comp().cryptogramauthor;
}
const std::string& GetCryptogramQuote() {
    return comp().cryptogramquote;
}
const std::string& GetCryptogramReveal() {
    return comp().cryptogramreveal;
}

// The letters come from the prepared puzzle; the arguments just say where progress records them.
// SetUpDataForACryptogramsPuzzle must have run for the same pack and puzzle.
void CryptogramsGeneralSetupClueLetters(int puzzle, Packs pack) {
    for (int square = 0; square < boardSquares; ++square) {
        const char letter = comp().cryptogramsquote[square];
        if (IsUpper(letter))
            PlayerProgress::SetCryptogramsGeneralSolvedLettersStatus(puzzle, square, letter, pack);
    }
}

}  // namespace TextDataCreator

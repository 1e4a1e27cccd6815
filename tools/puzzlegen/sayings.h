// The sayings of the quotefalls and cryptograms: our own facts, and quotations from the fortunes package.
#pragma once

#include <string>
#include <vector>

namespace puzzlegen {

constexpr size_t sayingColumns = 15;
constexpr size_t sayingRows = 5;

struct Saying {
    std::string author;
    std::string text;
};

// The rows of the board, without splitting a word. There may be too many, or one too long.
std::vector<std::string> Wrap(const std::string& text);

// A solved quotefall is shown in lower case, but for "I" and the letter after a full stop, so only a saying
// that this leaves as written can be one; the others are cryptograms.
bool SurvivesSentenceCase(const Saying& saying);

// All different, in an order that mixes the sources. Throws on bad entries.
std::vector<Saying> ReadSayings(const std::string& content);

}  // namespace puzzlegen

// Clued entries that another word could fill: it matches every square that a crossing word gives away, so
// only the clue tells the two apart. Each such case is read once by an editor, who records the words that
// the clue rules out in content/reviewed.
#pragma once

#include <map>
#include <set>

#include "puzzlegen/bank.h"
#include "puzzlegen/output.h"

namespace puzzlegen {

// The words that a player might fairly write in: capitals, 3 to 13 letters.
class Dictionary {
public:
    explicit Dictionary(const std::vector<std::string>& words);

    // The words as long as the crossings, but the answer, that hold each of their letters.
    std::vector<std::string> Matching(std::string_view crossings, std::string_view answer) const;

private:
    struct OfOneLength {
        std::vector<std::string> words;
        WordSet all;
        std::vector<std::array<WordSet, alphabetSize>> byLetter;
    };
    std::array<OfOneLength, longestAnswer + 1> lengths;
};

// The word list's lines of 3 to 13 lower-case letters, as capitals, and the bank's answers.
Dictionary ReadDictionary(const Bank& bank);

using CluedAnswer = std::pair<std::string, std::string>;
// The words that an editor found each answer's clue to rule out.
using Reviewed = std::map<CluedAnswer, std::set<std::string>>;

// content/reviewed/*.tsv: ANSWER, clue, and the words ruled out, separated by blanks.
Reviewed ReadReviewed(const std::string& content);

struct Ambiguity {
    std::string answer;
    std::string clue;
    // Sorted.
    std::vector<std::string> alternatives;
};

// Each answer and clue with the words that match one of its entries and no review has ruled out. Sorted.
std::vector<Ambiguity> FindAmbiguities(const std::vector<ShownClue>& shown, const Dictionary& dictionary,
                                       const Reviewed& reviewed);

}  // namespace puzzlegen

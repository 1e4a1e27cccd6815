// Clued entries that another word could fill: it matches every square that a crossing word gives away, so
// only the clue tells the two apart. Each such case is read once by an editor, who records the words that
// the clue rules out in content/reviewed, naming each short-listed rival (see rivals.h) that was judged.
#pragma once

#include <map>
#include <set>

#include "puzzlegen/bank.h"
#include "puzzlegen/dealt_clues.h"
#include "puzzlegen/rivals.h"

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
struct Review {
    // The words of the answer's patterns that the editor found the clue to rule out.
    std::set<std::string> ruledOut;
    // The short-listed rivals that the editor judged, with the clue in view, and ruled out.
    std::set<std::string> judged;
};
using Reviewed = std::map<CluedAnswer, Review>;

// content/reviewed/*.tsv: ANSWER, clue, the words ruled out ("-" for none), and optionally the short-listed
// rivals judged and ruled out, the words separated by blanks.
Reviewed ReadReviewed(const std::string& content);

struct Rival {
    std::string word;
    Relations relations = 0;
};

// One answer, pattern and clue that other words fit.
struct Ambiguity {
    std::string answer;
    std::string crossings;
    std::string clue;
    // The entry as the packs show it, one for each time.
    std::vector<const DealtClue*> shown;
    // The short list: the rivals that no review names as judged. Sorted.
    std::vector<Rival> rivals;
    // The other words that fit and that no review rules out. Sorted.
    std::vector<std::string> alternatives;
};

// Each answer, pattern and clue of the dealt clues with a rival or word that no review has cleared. Sorted.
// The dealt clues must outlive the result.
std::vector<Ambiguity> FindAmbiguities(const std::vector<DealtClue>& dealt, const Dictionary& dictionary,
                                       const WordNet& wordNet, const Reviewed& reviewed);

}  // namespace puzzlegen

// Clues that give their answer away: a word of the clue is the answer in another form (SCIENCES for SCIENCE,
// SAW for SEE), shares a long start with it (DETECTIVE for DETECT, LINES for LINEAR), or is a part of it as a
// compound (TREE for TREETOP). Base forms come from WordNet's lemmas, exception lists and suffix rules. The
// rules overreach on purpose, as BREAK and BREACH share a start but no stem: an editor clears each such pair
// in content/stems with the reason.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace puzzlegen {

// The base forms of English words, as WordNet gives them.
class Morphology {
public:
    // Reads the lemmas and exception lists of WordNet's four parts of speech from the folder.
    explicit Morphology(const std::string& folder);

    // The lower-case word itself and each lemma that it is an inflected form of.
    std::set<std::string> Forms(const std::string& word) const;
    bool IsLemma(const std::string& word) const { return anyLemma.contains(word); }

private:
    // By part of speech: noun, verb, adjective, adverb.
    std::array<std::set<std::string>, 4> lemmas;
    std::set<std::string> anyLemma;
    std::map<std::string, std::vector<std::string>> exceptions;
};

// The reason that the clue word, in lower case, names the answer's stem; empty when it does not.
std::string SharedStem(const Morphology& morphology, const std::string& answer, const std::string& word);

// The lower-case words of a text, split at anything but a letter. A word written in capitals or with a
// capital start counts all the same.
std::vector<std::string> WordsOf(std::string_view text);

// Throws, naming the file and line of every clue, fact and question in content/ that holds a word of its
// answer's stem and that content/stems does not clear. Gives the number of texts read.
size_t CheckStems(const std::string& content);

}  // namespace puzzlegen

// Clues that give their answer away: a word of the clue is the answer in another form (SCIENCES for SCIENCE,
// SAW for SEE), shares a long start with it (DETECTIVE for DETECT, LINES for LINEAR), or is a part of it as a
// compound (TREE for TREETOP). Base forms come from WordNet's lemmas, exception lists and suffix rules. The
// rules overreach on purpose, as BREAK and BREACH share a start but no stem: an editor clears each such pair
// in content/stems with the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzlegen/wordnet.h"

namespace puzzlegen {

// The reason that the clue word, in lower case, names the answer's stem; empty when it does not.
std::string SharedStem(const WordNet& wordNet, const std::string& answer, const std::string& word);

// The lower-case words of a text, split at anything but a letter. A word written in capitals or with a
// capital start counts all the same.
std::vector<std::string> WordsOf(std::string_view text);

// Throws, naming the file and line of every clue, fact and question in content/ that holds a word of its
// answer's stem and that content/stems does not clear. Gives the number of texts read. Shares the installed
// WordNet with the other checks.
size_t CheckStems(const std::string& content);

}  // namespace puzzlegen

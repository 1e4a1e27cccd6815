// Whether a cryptic clue's recorded wordplay holds, as far as a program can judge it: the parts make the
// answer, the indicator is one that does that job in that direction, the definition stands at one end of the
// clue, and nothing joins the two that a strict editor would not pass. An anagram or a hidden answer must
// account for every word of its clue. Whether a part's words give its letters, and how the surface reads, is
// for people.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace puzzlegen {

struct Wordplay {
    std::string answer;
    std::string kind;
    std::string fodder;
    std::string indicator;
    std::string definition;
    std::string clue;
};

// Phrases as lower-case words, by what they do: "anagram", "hidden-before", ..., and "link" for the words
// that may join wordplay and definition. See content/cryptic/indicators.txt.
using Indicators = std::map<std::string, std::set<std::vector<std::string>>, std::less<>>;

// Throws on a line that is not a known use and a phrase.
Indicators ReadIndicators(const std::string& path);

// What is wrong with the wordplay, or nothing.
std::optional<std::string> WordplayFault(const Wordplay& play, const Indicators& indicators);

}  // namespace puzzlegen

// The words of a pattern that a solver is most likely to enter in place of the answer, which the review
// puts first: another form of the answer's own word, a variant spelling of it, a word that shares a sense
// with it, and a word that is a sense of the clue's own words. The relations come from WordNet.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzlegen/wordnet.h"

namespace puzzlegen {

enum Relation : uint8_t { Form = 1, Spelling = 2, Synonym = 4, ClueSense = 8 };
using Relations = uint8_t;
constexpr int relationKinds = 4;

// "form+clue"; in the order above.
std::string RelationNames(Relations relations);

// The clue's terms that may carry a sense: its words but the little ones (all of them when it has one),
// and its runs of words joined with '_', with the first or last word also in each of its base forms.
std::vector<std::string> ClueTerms(const WordNet& wordNet, std::string_view clue);

// Keeps what it has looked up, so it is meant for one thread.
class RivalFinder {
public:
    explicit RivalFinder(const WordNet& wordNet) : wordNet(wordNet) {}

    // The answer and clue that Relate compares with.
    void Start(const std::string& answer, const std::string& clue);
    // How the rival, a word as long as the answer, is close to the answer and its clue; 0 when it is not.
    Relations Relate(const std::string& rival);

private:
    struct Known {
        std::vector<WordNet::BaseForm> forms;
        std::vector<WordNet::Sense> senses;
    };
    const Known& Of(const std::string& word);
    const std::vector<WordNet::Sense>& SensesOfClue(const std::string& clue);
    bool AreVariants(const Known& a, const Known& b) const;

    const WordNet& wordNet;
    std::unordered_map<std::string, Known> words;
    std::unordered_map<std::string, std::vector<WordNet::Sense>> clues;
    std::string answer;
    const Known* theAnswer = nullptr;
    const std::vector<WordNet::Sense>* theClue = nullptr;
};

}  // namespace puzzlegen

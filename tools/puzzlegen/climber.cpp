// Each down word hangs from the across word above it and ends in the one below, so that nothing else touches.
#include "puzzlegen/climber.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "puzzlegen/bank.h"
#include "puzzlegen/grid.h"
#include "puzzlegen/groups.h"
#include "puzzlegen/variants.h"

namespace puzzlegen {

namespace {

constexpr int columns = 13;
// Together they keep 18 clues within the 100 squares that the screen can draw.
constexpr size_t longestAcross = 7;
constexpr size_t longestDown = 6;
constexpr size_t longestClimberClue = 36;

struct Step {
    const Word* word = nullptr;
    int column = 0;
    int row = 0;
};

// Where the word can join the end of the chain, if anywhere.
std::vector<Step> Joins(const std::vector<Step>& chain, const Word& word) {
    const int length = static_cast<int>(word.text.size());
    if (chain.empty()) return {{&word, (columns - length) / 2, 0}};
    std::vector<Step> joins;
    const Step& last = chain.back();
    const std::string& lastText = last.word->text;
    if (chain.size() % 2 == 0) {
        for (int i = 0; i < length; ++i) {
            const int column = last.column - i;
            if (word.text[i] == lastText.back() && column >= 0 && column + length <= columns)
                joins.push_back({&word, column, last.row + static_cast<int>(lastText.size()) - 1});
        }
    } else if (word.text.size() <= longestDown) {
        for (int i = 0; i < std::ssize(lastText); ++i) {
            const bool clear =
                chain.size() < 2 || std::abs(last.column + i - chain[chain.size() - 2].column) >= 2;
            if (clear && lastText[i] == word.text.front())
                joins.push_back({&word, last.column + i, last.row});
        }
    }
    return joins;
}

// Each word's letters where it meets the words before and after it, '.' elsewhere.
std::vector<std::string> Crossings(const std::vector<Step>& chain) {
    std::vector<std::string> crossings;
    for (size_t i = 0; i < chain.size(); ++i) {
        const Step& step = chain[i];
        const int along = i % 2 == 0 ? step.column : step.row;
        std::string letters(step.word->text.size(), '.');
        for (const size_t other : {i - 1, i + 1}) {
            if (other >= chain.size()) continue;
            const int at = (i % 2 == 0 ? chain[other].column : chain[other].row) - along;
            if (at >= 0 && at < std::ssize(letters)) letters[at] = step.word->text[at];
        }
        crossings.push_back(letters);
    }
    return crossings;
}

// Adds steps to the chain until the staircase is complete. A check, if given, must pass for each word once
// both of its neighbours are known.
void Grow(std::vector<Step>& chain, std::vector<const Word*> deck, Random& random,
          const std::function<bool(const std::vector<Step>&, size_t step)>& check = {}) {
    constexpr int drawsBeforeSteppingBack = 2000;
    std::erase_if(deck, [&](const Word* word) {
        return std::ranges::any_of(chain, [word](const Step& step) { return step.word == word; });
    });
    const auto passes = [&](size_t step) { return !check || check(chain, step); };
    for (int draws = 0; chain.size() < cluesPerStaircase || !passes(chain.size() - 1); ++draws) {
        if (deck.empty()) throw std::runtime_error("error: too few words for the climber");
        if (draws == drawsBeforeSteppingBack || chain.size() == cluesPerStaircase) {
            chain.pop_back();
            draws = 0;
        }
        const auto drawn = deck.begin() + random.Below(deck.size());
        const std::vector<Step> joins = Joins(chain, **drawn);
        if (joins.empty()) continue;
        chain.push_back(random.Pick(joins));
        if (chain.size() >= 2 && !passes(chain.size() - 2)) {
            chain.pop_back();
            continue;
        }
        deck.erase(drawn);
        draws = 0;
    }
}

// Puts another word of the deck, of the same length and with the same crossed letters, in place of each
// that a variant fits, so that its neighbours stay as they are. Where none will do, the staircase grows
// afresh from there.
void Mend(std::vector<Step>& chain, const std::vector<const Word*>& deck, const Variants& variants,
          Random& random) {
    const auto isClear = [&variants](const std::vector<Step>& steps, size_t step) {
        return !variants.Fit(steps[step].word->text, Crossings(steps)[step]);
    };
    for (size_t i = 0; i < chain.size(); ++i) {
        const std::string crossings = Crossings(chain)[i];
        if (!variants.Fit(chain[i].word->text, crossings)) continue;
        std::vector<const Word*> fitting;
        for (const Word* word : deck) {
            const bool fits = std::ranges::equal(word->text, crossings, [](char have, char crossed) {
                return crossed == unfilled || have == crossed;
            });
            if (fits && !variants.Fit(word->text, crossings) &&
                std::ranges::none_of(chain, [word](const Step& step) { return step.word == word; }))
                fitting.push_back(word);
        }
        if (!fitting.empty()) {
            chain[i].word = random.Pick(fitting);
            continue;
        }
        chain.resize(i);
        Grow(chain, deck, random, isClear);
    }
}

}  // namespace

void BuildClimber(Job& job) {
    const Bank bank(job.content);
    const Variants variants(job.content);
    const std::vector<const Word*> deck = bank.Select(4, longestAcross, Level::Common);
    Random random("ZEVK_CrosswordClimber");
    std::vector<std::vector<Step>> chains;
    for (int staircase = 0; staircase < staircases; ++staircase) Grow(chains.emplace_back(), deck, random);
    for (std::vector<Step>& chain : chains) Mend(chain, deck, variants, random);
    ClueDealer dealer;
    DataFile file;
    for (const std::vector<Step>& chain : chains) {
        const std::vector<std::string> crossings = Crossings(chain);
        for (size_t i = 0; i < chain.size(); ++i) {
            const Step& step = chain[i];
            const std::string place =
                fmt::format("{}\t{}\t{}", step.column + 1, step.row + 1, step.word->text);
            const std::string& clue = dealer.Next(*step.word, longestClimberClue);
            file.Add("CLUE", place + '\t' + clue);
            file.Show({step.word->text, clue, crossings[i], ""});
            file.digest = Hash(place, file.digest);
        }
    }
    job.Write("ZEVK_CrosswordClimber", file);
}

}  // namespace puzzlegen

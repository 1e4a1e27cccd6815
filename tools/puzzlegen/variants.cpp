/*
 * Loads a table of other spellings, keyed by the answer they can replace, and tests whether one of
 * them agrees with the letters that crossing words have fixed. The constructor gathers faults over
 * the whole table and throws after the last entry; Fit then only reads the finished map.
 */
#include "puzzlegen/variants.h"

#include <algorithm>

#include "puzzlegen/bank.h"
#include "puzzlegen/grid.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

Variants::Variants(const std::string& content) {
    Faults faults;
    for (const Entry& entry : ReadEntries(content + "/clues/variants.tsv")) {
        const auto& fields = entry.fields;
        // A bad entry must be skipped at once, because the lines below read both fields.
        if (!faults.Require(fields.size() == 2 && IsAnswer(fields[0], shortestAnswer, longestAnswer), entry,
                            "expected an answer and its variants"))
            continue;
        for (const std::string& variant : Split(fields[1], ' ')) {
            faults.Require(IsAnswer(variant, fields[0].size(), fields[0].size()) && variant != fields[0],
                           entry, variant + " is not another spelling of the answer's length");
        }
        faults.Require(byAnswer.emplace(fields[0], Split(fields[1], ' ')).second, entry,
                       "the answer is listed already");
    }
    faults.ThrowIfAny();
}

bool Variants::Fit(std::string_view answer, std::string_view crossings) const {
    const auto found = byAnswer.find(answer);
    if (found == byAnswer.end()) return false;
    // For FARTHER with the variant FURTHER, ".U....." fits and ".A....." does not. Ranges of
    // different lengths never match.
    return std::ranges::any_of(found->second, [crossings](const std::string& variant) {
        return std::ranges::equal(variant, crossings, [](char v, char c) { return c == unfilled || c == v; });
    });
}

}  // namespace puzzlegen

// The other spellings that a British solver may write for an answer where no clue can tell them apart, as
// FURTHER for FARTHER. A grid crosses at least one square where they differ, so the clue need not say which
// spelling it wants.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace puzzlegen {

class Variants {
public:
    // Reads clues/variants.tsv, and throws on bad entries.
    explicit Variants(const std::string& content);

    // Whether a variant of the answer fits its crossings: its letters where another word crosses, '.'
    // elsewhere.
    bool Fit(std::string_view answer, std::string_view crossings) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> byAnswer;
};

}  // namespace puzzlegen

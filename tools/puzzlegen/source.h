// Reading the tab-separated sources under content/, and reporting their faults by file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace puzzlegen {

struct Entry {
    // "path:line"
    std::string place;
    std::vector<std::string> fields;
};

// Gathers faults, so that one run names them all.
class Faults {
public:
    // Gives the condition back, and records the rule when it is false.
    bool Require(bool condition, const Entry& entry, std::string_view rule);
    // Throws std::runtime_error with one line for each fault.
    void ThrowIfAny() const;

private:
    std::string report;
};

// Throws when the file cannot be read.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view text);

// Every line but blank ones and '#' comments.
std::vector<Entry> ReadEntries(const std::string& path);
// The same for all .tsv files of a folder, in name order.
std::vector<Entry> ReadFolder(const std::string& folder);

// Empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, char separator);
// The whole numbers in a field, separated by blanks. Anything else throws.
std::vector<int> Numbers(const Entry& entry, size_t field);
int Number(const Entry& entry, size_t field);

constexpr bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
std::string Upper(std::string text);
std::string Lower(std::string text);
// The letters alone, as capitals.
std::string Letters(std::string_view text);
bool IsAnswer(std::string_view text, size_t shortest, size_t longest);
// Printable ASCII, not empty, and within the length.
bool IsText(std::string_view text, size_t longest);
// Whether the answer stands in the text as a word of its own.
bool HoldsWord(std::string_view text, std::string_view answer);

// Says that a source is too small, so that its entries have to be repeated.
void WarnIfShort(std::string_view what, size_t count, size_t wanted);

}  // namespace puzzlegen

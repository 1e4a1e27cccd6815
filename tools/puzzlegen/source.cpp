/*
 * Turns tab-separated text into entries and offers the checks that their readers apply. ReadFolder
 * calls ReadEntries for each file, which cuts the text from ReadFile into lines and passes them to
 * Split; the place stored with each entry then serves every later message about it. Faults
 * collects broken rules until its owner calls ThrowIfAny, while file errors and malformed numbers
 * throw at once. The letter functions compare plain ASCII ranges, so the locale has no say in
 * them.
 */
#include "puzzlegen/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace puzzlegen {

bool Faults::Require(bool condition, const Entry& entry, std::string_view rule) {
    if (!condition) report += fmt::format("{}: error: {}\n", entry.place, rule);
    return condition;
}

void Faults::ThrowIfAny() const {
    if (!report.empty()) throw std::runtime_error(report.substr(0, report.size() - 1));
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": error: cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, std::string_view text) {
    // A bare file name has an empty parent path; made absolute, it has the working directory
    // instead.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test makes a full disk show here, as the destructor would drop the
    // error. A failed open is caught by the same test.
    if (!(file << text << std::flush)) throw std::runtime_error(path + ": error: cannot be written");
}

std::vector<Entry> ReadEntries(const std::string& path) {
    const std::string text = ReadFile(path);
    std::vector<Entry> entries;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(&text[start], end - start);
        start = end + 1;
        // Counted before the skip, so that places match the line numbers of an editor.
        ++number;
        // A line that passes has something other than blanks and tabs in it, so its entry has at
        // least one field, and callers read fields[0] unchecked.
        if (line.find_first_not_of(" \t") == line.npos || line.starts_with('#')) continue;
        entries.push_back({fmt::format("{}:{}", path, number), Split(line, '\t')});
    }
    return entries;
}

std::vector<Entry> ReadFolder(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".tsv") paths.push_back(file.path());
    }
    // The directory iterator promises no order.
    std::ranges::sort(paths);
    std::vector<Entry> entries;
    for (const std::string& path : paths) std::ranges::move(ReadEntries(path), std::back_inserter(entries));
    return entries;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<int> Numbers(const Entry& entry, size_t field) {
    const auto fault = [&] {
        return std::runtime_error(fmt::format("{}: error: field {} needs numbers", entry.place, field + 1));
    };
    if (field >= entry.fields.size()) throw fault();
    std::vector<int> numbers;
    for (const std::string& piece : Split(entry.fields[field], ' ')) {
        const char* end = piece.data() + piece.size();
        // The number must fill its piece: "12x" stops at the x and throws.
        if (std::from_chars(piece.data(), end, numbers.emplace_back()).ptr != end) throw fault();
    }
    if (numbers.empty()) throw fault();
    return numbers;
}

int Number(const Entry& entry, size_t field) {
    return Numbers(entry, field).front();
}

std::string Upper(std::string text) {
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) c = IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

std::string Letters(std::string_view text) {
    std::string letters = Upper(std::string(text));
    std::erase_if(letters, [](char c) { return !IsCapital(c); });
    return letters;
}

bool IsAnswer(std::string_view text, size_t shortest, size_t longest) {
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, IsCapital);
}

bool IsText(std::string_view text, size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

bool HoldsWord(std::string_view text, std::string_view answer) {
    // The outer blanks let a word at either end match: "Cat's nap" becomes " CAT S NAP ", which
    // holds CAT but not NAPS.
    std::string words = Upper(fmt::format(" {} ", text));
    std::ranges::replace_if(
        words, [](char c) { return !IsCapital(c); }, ' ');
    return words.find(fmt::format(" {} ", answer)) != words.npos;
}

void WarnIfShort(std::string_view what, size_t count, size_t wanted) {
    // With no entries at all there is nothing to repeat, and a caller's index modulo the count
    // would divide by zero.
    if (count == 0) throw std::runtime_error(fmt::format("error: there are no {}", what));
    if (count < wanted) fmt::print(stderr, "puzzlegen: note: only {} of {} {}\n", count, wanted, what);
}

}  // namespace puzzlegen

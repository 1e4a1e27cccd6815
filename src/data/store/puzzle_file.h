// Reads one puzzle file. Each line is a keyword and tab-separated values; the k-th line that starts with a
// keyword is that keyword's record k, whatever lies between. Nothing is ever written outside the space
// given: bad content is logged with its file and line, and reading goes on.
//
// Every number that a file holds has a range, given by the file's kind as a table of number fields. A number
// outside its range is an error and reads as the nearer end of it; one that is no number reads as 0. A
// downloaded file is checked against the same table before it is used.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/number_range.h"

namespace TextDataCreator {

class PuzzleFile {
public:
    // A field counts from 0 after the keyword; everyField ranges each one of the line, as in a row of a map.
    struct NumberField {
        static constexpr int everyField = -1;

        std::string_view keyword;
        int field = 0;
        NumberRange range;
    };
    using NumberFields = std::span<const NumberField>;

    // One line's values, taken from the front.
    class Record {
    public:
        Record(const PuzzleFile& file, int lineIndex, std::string_view keyword);

        // A missing value is an error, once for the line, and reads as empty or 0.
        std::string_view Text();
        bool HasValue() const;
        // Held to the range of its field.
        int Number();
        // A count followed by that many texts. Gives the number stored.
        int CountedTexts(std::span<std::string_view> texts);
        void Complain(std::string_view problem);

    private:
        const PuzzleFile& file;
        int lineIndex = 0;
        std::string_view keyword;
        std::string_view rest;
        int field = 0;
        bool complained = false;
    };

    struct RowFormat {
        int width = 0;
        bool lowerCaseAnswers = false;  // stored in upper case
        bool mayBeShort = false;
    };

    // The file's text is kept by the store, so the views that are read stay valid.
    PuzzleFile(std::string_view name, NumberFields numbers);
    // Over a text that the caller keeps, for checking it.
    PuzzleFile(std::string_view name, std::string_view text, NumberFields numbers);

    // The first number of the file that is not one within its range, naming its line and keyword.
    std::optional<std::string> FirstNumberOutOfRange() const;

    // These give the number of records read.
    int ForEach(std::string_view keyword, size_t capacity,
                const std::function<void(int, Record&)>& read) const;
    int ReadRows(std::string_view keyword, std::span<char> squares, RowFormat format) const;
    int ReadTexts(std::string_view keyword, std::span<std::string_view> texts) const;
    int ReadUpperCaseTexts(std::string_view keyword, std::span<std::string_view> texts) const;
    int ReadNumbers(std::string_view keyword, std::span<int> numbers, int perLine) const;

    // For a keyword whose last line wins.
    void ForEveryLine(std::string_view keyword, const std::function<void(Record&)>& read) const;
    // NUMBEROFPUZZLES, limited to the puzzles that were loaded.
    void ReadPuzzleCount(int& count, int loaded) const;

private:
    const NumberRange* RangeOf(std::string_view keyword, int field) const;

    std::string name;
    std::vector<std::string_view> lines;
    NumberFields numbers;
};

}  // namespace TextDataCreator

// Reads one puzzle file. Each line is a keyword and tab-separated values; the k-th line that starts with a
// keyword is that keyword's record k, whatever lies between. Nothing is ever written outside the space
// given: bad content is logged with its file and line, and reading goes on.
//
// Every number that a file holds has a range, given by the file's kind as a table of number cells, the
// keyword being cell 0. A number outside its range is an error and reads as the nearer end of it; one that is
// no number reads as 0. A downloaded file is checked against the same table before it is used.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data.h"
#include "data/number_range.h"
#include "engine/log.h"

namespace TextDataCreator {

// What reading puzzle files away from the main thread would have logged, in order, for the main thread to
// log.
using LoggedLines = std::vector<std::pair<engine::LogType, std::string>>;
// Where each puzzle file's text is found, by name.
using PuzzleSources = std::map<std::string, Data::TextSource, std::less<>>;

// While one lives, the puzzle files that its thread reads come from `files`, and what would be logged goes
// into `logged`: a thread other than the main one may read them so.
class ReadingFrom {
public:
    ReadingFrom(PuzzleSources& files, LoggedLines& logged);
    ~ReadingFrom();
    ReadingFrom(const ReadingFrom&) = delete;
    ReadingFrom& operator=(const ReadingFrom&) = delete;

    PuzzleSources& files;
    LoggedLines& logged;

private:
    ReadingFrom* outer_;
};

class PuzzleFile {
public:
    // One line's values, taken from the front.
    class Record {
    public:
        Record(const PuzzleFile& file, int lineIndex, std::string_view keyword);

        // A missing value is an error, once for the line, and reads as empty or 0.
        std::string_view Text();
        bool HasValue() const;
        // Held to the range of its cell.
        int Number();
        // A count followed by that many texts. Gives the number stored.
        int CountedTexts(std::span<std::string_view> texts);
        void Complain(std::string_view problem);

    private:
        const PuzzleFile& file;
        int lineIndex = 0;
        std::string_view keyword;
        std::string_view rest;
        std::size_t cell = 0;
        bool complained = false;
    };

    struct RowFormat {
        int width = 0;
        bool lowerCaseAnswers = false;  // stored in upper case
        bool mayBeShort = false;
    };

    // The file's text is kept by the store, so the views that are read stay valid.
    PuzzleFile(std::string_view name, NumberCells numbers);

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
    std::string name;
    std::vector<std::string_view> lines;
    NumberCells numbers;
};

}  // namespace TextDataCreator

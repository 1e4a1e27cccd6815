// Reads one puzzle file. Each line is a keyword and tab-separated values; the k-th line that starts with a
// keyword is that keyword's record k, whatever lies between. Nothing is ever written outside the space
// given: bad content is logged with its file and line, and reading goes on.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TextDataCreator {

class PuzzleFile {
public:
    // One line's values, taken from the front.
    class Record {
    public:
        Record(const PuzzleFile& file, int lineIndex);

        // A missing value is an error, once for the line, and reads as empty or 0.
        std::string_view Text();
        int Number();
        // A count followed by that many texts. Gives the number stored.
        int CountedTexts(std::span<std::string_view> texts);
        void Complain(std::string_view problem);

    private:
        const PuzzleFile& file;
        int lineIndex = 0;
        std::string_view rest;
        bool complained = false;
    };

    struct RowFormat {
        int width = 0;
        bool lowerCaseAnswers = false;  // stored in upper case
        bool mayBeShort = false;
    };

    // The file's text is kept by the store, so the views that are read stay valid.
    explicit PuzzleFile(std::string_view name);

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
};

}  // namespace TextDataCreator

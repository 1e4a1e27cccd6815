/*
 * Turns a puzzle file's text into records and copies their values into arrays that the caller
 * owns. The constructor fetches the text by name, hands it to the store and splits it into views
 * of lines. ForEach then matches lines to a keyword and gives each one a fresh Record, which takes
 * its fields from left to right; the other readers are built on it. A thread-local pointer, set
 * while a ReadingFrom lives, decides where text comes from and where messages go.
 */
#include "data/store/puzzle_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/store/lookup.h"
#include "data/store/squares.h"
#include "data/store/store.h"
#include "data/text_utils.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace TextDataCreator {

namespace {

// The view points into the store's own string, so it outlives the caller's text but not the
// store's entry.
std::string_view Keep(std::string text) {
    return comp().keptTexts.emplace_back(std::move(text));
}

// Null means that this thread reads through Data and logs directly.
thread_local ReadingFrom* offMainThread = nullptr;

void Log(engine::LogType type, std::string message) {
    if (offMainThread) {
        offMainThread->logged.emplace_back(type, std::move(message));
    } else {
        engine::WriteLog(type, message);
    }
}

// As Data::GetRequiredText, from the sources gathered for this thread when it has them.
std::string RequiredText(std::string_view name) {
    if (!offMainThread) return Data::GetRequiredText(name);
    std::optional<std::string> text;
    if (const auto found = offMainThread->files.find(name); found != offMainThread->files.end()) {
        Data::TextSource& source = found->second;
        // Paths are tried in order and the first that gives content wins; a refused one is logged
        // and the next is tried.
        for (const std::string& path : source.paths) {
            engine::FileRead read = engine::ReadBounded(path, engine::Outside::ShippedText);
            if (!read.refusal.empty()) Log(engine::LogType::Warning, std::move(read.refusal));
            if ((text = std::move(read.content))) break;
        }
        if (text) {
            engine::SkipByteOrderMark(*text);
        } else {
            // The fallback text is moved out, not copied, so it serves one read.
            text = std::exchange(source.text, std::nullopt);
        }
    }
    if (text) return std::move(*text);
    Log(engine::LogType::Error, fmt::format("The data file {} is missing", name));
    return {};
}

// Gives the number of squares filled.
int CopyRow(std::string_view text, char* row, const PuzzleFile::RowFormat& format) {
    // The shift is 32 for lower-case answers, so 'a' (97) is stored as 'A' (65). The block square
    // is exempt, as it is no letter.
    const char caseShift = format.lowerCaseAnswers ? 'a' - 'A' : 0;
    int column = 0;
    for (char c : text) {
        // Skipping continuation bytes keeps columns in step: a two-byte letter between A and B
        // gives "A?B", three squares.
        if (ContinuesCharacter(c)) continue;
        if (column == format.width) break;
        row[column++] = c == blockSquare ? c : static_cast<char>(SquareFor(c) - caseShift);
    }
    return column;
}

}  // namespace

PuzzleFile::Record::Record(const PuzzleFile& file, int lineIndex, std::string_view keyword)
    : file(file), lineIndex(lineIndex), keyword(keyword), rest(file.lines[lineIndex]) {
    TextUtils::TakeField(rest);
}

// The cell number goes up even for a missing value; the first value is cell 1.
std::string_view PuzzleFile::Record::Text() {
    ++cell;
    const std::string_view value = TextUtils::TakeField(rest);
    if (value.empty()) Complain("a value is missing");
    return value;
}

bool PuzzleFile::Record::HasValue() const {
    std::string_view after = rest;
    return !TextUtils::TakeField(after).empty();
}

int PuzzleFile::Record::Number() {
    // The range is looked up before Text() advances the cell, hence the + 1.
    const NumberRange* range = RangeOf(file.numbers, keyword, cell + 1);
    const std::string_view text = Text();
    const std::optional<std::int64_t> value = engine::ParseInt64(text);
    if (!range) {
        Complain(fmt::format("{} has no range", keyword));
        return 0;
    }
    if (text.empty()) return 0;
    if (const auto problem = RangeProblem(text, *range)) Complain(fmt::format("{} {}", keyword, *problem));
    return value ? range->Clamp(*value) : 0;
}

// With room for 3 texts, a declared 5 is logged and 3 are read. A missing text ends the reading,
// and the result counts only those before it.
int PuzzleFile::Record::CountedTexts(std::span<std::string_view> texts) {
    const int declared = Number();
    const int count = std::clamp(declared, 0, static_cast<int>(texts.size()));
    if (count != declared) Complain("the count is out of range");
    for (int i = 0; i < count; ++i) {
        texts[i] = Text();
        if (texts[i].empty()) return i;
    }
    return count;
}

// Only the first problem of a line is logged, since later ones often follow from it.
void PuzzleFile::Record::Complain(std::string_view problem) {
    if (!complained)
        Log(engine::LogType::Error, fmt::format("{} line {}: {}", file.name, lineIndex + 1, problem));
    complained = true;
}

// The previous reader is remembered, so readers may nest; they must end in reverse order, on the
// thread that made them.
ReadingFrom::ReadingFrom(PuzzleSources& files, LoggedLines& logged)
    : files(files), logged(logged), outer_(std::exchange(offMainThread, this)) {}

ReadingFrom::~ReadingFrom() {
    offMainThread = outer_;
}

// The text is kept before it is split, because the lines are views into it.
PuzzleFile::PuzzleFile(std::string_view name, NumberCells numbers)
    : name(name), lines(TextUtils::Lines(Keep(RequiredText(name)))), numbers(numbers) {}

// A record takes its index even when its content is bad, so later records keep their places.
int PuzzleFile::ForEach(std::string_view keyword, size_t capacity,
                        const std::function<void(int, Record&)>& read) const {
    int count = 0;
    for (int lineIndex = 0; lineIndex < std::ssize(lines); ++lineIndex) {
        if (!lines[lineIndex].starts_with(keyword)) continue;
        Record record(*this, lineIndex, keyword);
        if (static_cast<size_t>(count) == capacity) {
            record.Complain("too many records; this one and those after it are ignored");
            break;
        }
        read(count++, record);
    }
    return count;
}

void PuzzleFile::ForEveryLine(std::string_view keyword, const std::function<void(Record&)>& read) const {
    // There can be no more matches than lines, so this capacity is never exceeded.
    ForEach(keyword, lines.size(), [&read](int, Record& record) { read(record); });
}

// The width must not be 0. At width 15, 150 squares hold 10 rows, and record 3 starts at square
// 45.
int PuzzleFile::ReadRows(std::string_view keyword, std::span<char> squares, RowFormat format) const {
    return ForEach(keyword, squares.size() / format.width, [&](int index, Record& record) {
        char* row = &squares[index * format.width];
        const int filled = CopyRow(record.Text(), row, format);
        if (filled == format.width || format.mayBeShort) return;
        record.Complain("the row is too short");
        // Blocks replace whatever the unfilled squares held; a row that may be short leaves them
        // untouched.
        std::fill(row + filled, row + format.width, blockSquare);
    });
}

int PuzzleFile::ReadTexts(std::string_view keyword, std::span<std::string_view> texts) const {
    return ForEach(keyword, texts.size(),
                   [texts](int index, Record& record) { texts[index] = record.Text(); });
}

int PuzzleFile::ReadUpperCaseTexts(std::string_view keyword, std::span<std::string_view> texts) const {
    return ForEach(keyword, texts.size(), [texts](int index, Record& record) {
        // The upper-case copy is a new string, so it needs keeping too.
        texts[index] = Keep(engine::ToUpper(record.Text()));
    });
}

// With 4 per line, record 1 fills numbers 4 to 7.
int PuzzleFile::ReadNumbers(std::string_view keyword, std::span<int> numbers, int perLine) const {
    return ForEach(keyword, numbers.size() / perLine, [=](int index, Record& record) {
        for (int& number : numbers.subspan(index * perLine, perLine)) number = record.Number();
    });
}

// Call this after loading, as `loaded` is the upper limit: 40 declared with 38 loaded gives 38 and
// an error. A line without a value leaves the count alone.
void PuzzleFile::ReadPuzzleCount(int& count, int loaded) const {
    ForEveryLine("NUMBEROFPUZZLES", [&](Record& record) {
        if (!record.HasValue()) return;
        const int declared = record.Number();
        count = std::clamp(declared, 0, loaded);
        if (count != declared) record.Complain("the file does not hold that many puzzles");
    });
}

}  // namespace TextDataCreator

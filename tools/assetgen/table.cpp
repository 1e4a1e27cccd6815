/*
 * Reads a table file line by line into frames, drawings and sheet sizes. Reader holds the growing
 * Table and the named series, and ReadFile calls itself through "use", so included files add to
 * the same state. A line with a '|' describes frames, which are multiplied out over the series in
 * its last column. Series are looked up as the line is read, so they must be defined above their
 * use.
 */
#include "assetgen/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

using Rows = std::vector<Variables>;

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NextWord(std::istream& stream) {
    std::string word;
    stream >> word;
    return word;
}

Size ParseSize(const std::string& text) {
    Size size;
    char more = 0;
    // The final %c catches trailing text: "64x48" converts two values, "64x48a" three and "64"
    // one, and just the first passes.
    if (std::sscanf(text.c_str(), "%dx%d%c", &size.w, &size.h, &more) != 2 || size.w < 1 || size.h < 1) {
        throw std::runtime_error(fmt::format("'{}' is not a size such as 64x48", text));
    }
    return size;
}

std::string Fill(const std::string& text, const Variables& row) {
    Definitions unused;
    return Interpolate(text, row, unused);
}

// Adds the stream's key=value pairs to `row`. A value with blanks stands in double quotes.
Variables WithPairs(Variables row, std::istream& stream) {
    // Each value is filled in from the row so far, so a pair may refer to the ones before it. A
    // last word without '=' is read as a key and then fails for want of a value.
    for (std::string key, value; std::getline(stream >> std::ws, key, '=');) {
        if (!(stream >> std::quoted(value))) throw std::runtime_error(fmt::format("'{}' has no value", key));
        row[key] = Fill(value, row);
    }
    return row;
}

class Reader {
public:
    void ReadFile(const std::filesystem::path& file) {
        table.sources.push_back(file);
        if (file.extension() == ".svg") return table.drawings.Add(ReadText(file));
        std::istringstream lines(ReadText(file));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                ReadLine(Trim(line), file.parent_path());
            } catch (const std::exception& error) {
                // Every level of "use" puts its own place in front, so a fault in an included file
                // reads like "a.txt:3: b.txt:7: ...".
                throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
            }
        }
    }

    Table table;

private:
    void ReadLine(const std::string& line, const std::filesystem::path& folder) {
        if (line.empty() || line.starts_with('#')) return;
        if (line.find('|') != std::string::npos) return ReadFrames(line);
        std::istringstream words(line);
        const std::string command = NextWord(words);
        if (command == "use") {
            // The path is relative to the folder of the file that names it, not to the working
            // directory.
            ReadFile((folder / NextWord(words)).lexically_normal());
        } else if (command == "sheet") {
            table.sheet = ParseSize(NextWord(words));
            // "sheet 64x48 in 128x96" sets both sizes, and "sheet 64x48" alone uses the one for
            // both.
            table.pixels = NextWord(words) == "in" ? ParseSize(NextWord(words)) : table.sheet;
        } else if (command.starts_with('@')) {
            Rows& rows = series[command];
            // Rows under the same name add up, and "n" counts them from 1. A pair "n=..." on the
            // line replaces that number.
            rows.push_back(WithPairs({{"n", std::to_string(rows.size() + 1)}}, words));
        } else {
            throw std::runtime_error(fmt::format("'{}' is not a command", command));
        }
    }

    // The rows of a named series, or of a range of numbers such as 0..9.
    Rows RowsOf(const std::string& word) const {
        if (series.contains(word)) return series.at(word);
        int first = 0;
        int last = 0;
        if (std::sscanf(word.c_str(), "%d..%d", &first, &last) != 2) {
            throw std::runtime_error(fmt::format("'{}' is not a series", word));
        }
        Rows rows;
        // Both ends are included, so 0..9 gives ten rows, while 9..0 gives none and thus no
        // frames.
        for (int n = first; n <= last; ++n) rows.push_back({{"n", std::to_string(n)}});
        return rows;
    }

    // Every combination of the named series, the later one's values holding, less those that fail an "if".
    Rows Combinations(const std::string& column) const {
        // Starts from one empty row, not from none, so that an empty column still yields one
        // frame.
        Rows rows(1);
        std::istringstream words(column);
        for (std::string word; words >> word;) {
            if (word == "if") {
                const std::string condition = NextWord(words);
                // Tests the rows combined so far, so the condition can use only the series to its
                // left. It is read as one word and cannot contain blanks.
                std::erase_if(rows,
                              [&](const Variables& row) { return ToNumber(Fill(condition, row)) == 0; });
                continue;
            }
            Rows combined;
            for (const Variables& outer : rows) {
                for (Variables inner : RowsOf(word)) {
                    // insert leaves existing keys alone, so for "0..1 5..6" the later range
                    // supplies n in all four rows.
                    inner.insert(outer.begin(), outer.end());
                    combined.push_back(std::move(inner));
                }
            }
            rows = std::move(combined);
        }
        return rows;
    }

    void ReadFrames(const std::string& line) {
        std::istringstream columns(line);
        std::string name, size, drawing, each;
        for (std::string* column : {&name, &size, &drawing, &each}) std::getline(columns, *column, '|');
        for (const Variables& row : Combinations(each)) {
            std::istringstream words(drawing);
            // Braced initialisers run from left to right, which lets NextWord take the drawing's
            // name before WithPairs reads the rest of the same stream.
            Frame frame{.name = Fill(Trim(name), row) + ".png",
                        .size = ParseSize(Fill(Trim(size), row)),
                        .drawing = Fill(NextWord(words), row),
                        .parameters = WithPairs(row, words)};
            if (std::ranges::count(table.frames, frame.name, &Frame::name) != 0) {
                throw std::runtime_error(frame.name + " is listed twice");
            }
            table.frames.push_back(std::move(frame));
        }
    }

    std::map<std::string, Rows> series;
};

}  // namespace

Table ReadTable(const std::filesystem::path& file) {
    Reader reader;
    reader.ReadFile(file);
    return std::move(reader.table);
}

}  // namespace assetgen

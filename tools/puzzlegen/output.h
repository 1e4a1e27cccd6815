// Writing the game's data files, with a digest of the lines that saved games depend on.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "puzzlegen/grid.h"
#include "puzzlegen/random.h"

namespace puzzlegen {

// Every pack but the giants and towers is a map of ten by ten puzzles.
constexpr int packColumns = 10;
constexpr int packSize = 100;

// One clue as a player meets it, beside the letters that other words give away.
struct ShownClue {
    std::string answer;
    std::string clue;
    // The answer's letters where another word crosses it, '.' elsewhere.
    std::string crossings;
    // The keyword prefix that sets this wording apart from the file's main one, as "ALT" does.
    std::string wording;
};

class DataFile {
public:
    // A line that may change between releases, such as a clue or a price.
    void Add(std::string_view keyword, std::string_view value);
    // A line that saves rely on.
    void AddFixed(std::string_view keyword, std::string_view value);
    void AddNumbers(std::string_view keyword, const std::vector<int>& numbers, size_t perLine);
    // The grids laid out `columns` to a row, one line for each row of squares.
    void AddMap(std::string_view keyword, const std::vector<Grid>& grids, int columns);
    // The ANSWERGRID and BLANKGRID of a crossword pack.
    void AddCrosswordMaps(const std::vector<Grid>& grids, int columns);
    // A counted line of the across words' texts, and one of the down words'.
    void AddPerWord(std::string_view acrossKeyword, std::string_view downKeyword, const Grid& grid,
                    const std::function<std::string(const Slot&, const std::string& answer)>& text);
    // The same with each clue behind its number. Each clue is shown too.
    void AddClues(const Grid& grid, const std::function<std::string(const std::string& answer)>& clue,
                  const std::string& keywordPrefix = "");
    // Notes a clue that the file holds, for the checks that look at what players see.
    void Show(ShownClue clue) { shown.push_back(std::move(clue)); }

    std::string text;
    uint64_t digest = Hash("");
    std::vector<ShownClue> shown;
};

// Where one run reads and writes. It may be used from several threads. With no data folder it writes
// nothing and keeps the clues that each file would show instead.
class Job {
public:
    Job(std::string content, std::string data) : content(std::move(content)), data(std::move(data)) {}

    void Write(const std::string& name, const DataFile& file);
    // One line for each file written that saves rely on.
    std::string Digests() const;
    // By file name; filled only when there is no data folder.
    const std::map<std::string, std::vector<ShownClue>>& Shown() const { return shown; }

    const std::string content;

private:
    const std::string data;
    std::mutex mutex;
    std::map<std::string, uint64_t> digests;
    std::map<std::string, std::vector<ShownClue>> shown;
};

// A family's first file has no number.
std::string PackName(std::string_view family, int pack);

// Runs work(0) to work(count - 1) on the threads that SetThreads allows, all cores until it is called, and
// passes on an exception.
void InParallel(int count, const std::function<void(int)>& work);
// The build passes its share of the machine, so that its parallel steps do not each take every core.
void SetThreads(int count);

}  // namespace puzzlegen

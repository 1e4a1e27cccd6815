/*
 * Builds the text of a data file in memory as lines of a keyword, a tab and a value, then hands it
 * to a Job to be stored. Only lines added through AddFixed, which the maps use, change a file's
 * digest; clues and number tables do not. Job::Write either writes the text or keeps the shown
 * clues, depending on the data folder. InParallel shares numbered work among threads through one
 * atomic counter.
 */
#include "puzzlegen/output.h"

#include <fmt/format.h>

#include <atomic>
#include <future>

#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

// hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

// Open squares are '-', or a letter for the number of the clue that starts there.
Grid Numbered(Grid grid) {
    const std::vector<Slot> slots = grid.Slots();
    for (char& square : grid.squares) square = square == block ? block : '-';
    // Number 1 becomes 'A' and 26 'Z'. An across and a down word that start together share a
    // number, so they write the same letter.
    for (const Slot& slot : slots) grid.squares[slot.start] = static_cast<char>('A' + slot.number - 1);
    return grid;
}

}  // namespace

void DataFile::Add(std::string_view keyword, std::string_view value) {
    text.append(keyword).append("\t").append(value).append("\n");
}

// Each hash continues from the last digest, so the order of the fixed lines matters. The keyword
// is not hashed.
void DataFile::AddFixed(std::string_view keyword, std::string_view value) {
    Add(keyword, value);
    digest = Hash(value, digest);
}

// The size must be a multiple of perLine, or the iterator steps past the end: 100 numbers by 10
// make ten lines.
void DataFile::AddNumbers(std::string_view keyword, const std::vector<int>& numbers, size_t perLine) {
    for (auto line = numbers.begin(); line != numbers.end(); line += perLine)
        Add(keyword, fmt::to_string(fmt::join(line, line + perLine, "\t")));
}

// Needs at least one grid, all of the same side. A hundred grids of side 11 in 10 columns give 110
// lines of 110 characters; a short last row is padded with blocks.
void DataFile::AddMap(std::string_view keyword, const std::vector<Grid>& grids, int columns) {
    const int side = grids.front().side;
    for (size_t first = 0; first < grids.size(); first += columns) {
        for (int row = 0; row < side; ++row) {
            std::string line;
            for (size_t i = first; i < std::min(first + columns, grids.size()); ++i)
                line.append(grids[i].squares, row * side, side);
            line.resize(columns * side, block);
            AddFixed(keyword, line);
        }
    }
}

void DataFile::AddCrosswordMaps(const std::vector<Grid>& grids, int columns) {
    std::vector<Grid> answers;
    std::vector<Grid> shapes;
    for (const Grid& grid : grids) {
        answers.push_back({grid.side, Lower(grid.squares)});
        shapes.push_back(Numbered(grid));
    }
    AddMap("ANSWERGRID", answers, columns);
    AddMap("BLANKGRID", shapes, columns);
}

void DataFile::AddPerWord(std::string_view acrossKeyword, std::string_view downKeyword, const Grid& grid,
                          const std::function<std::string(const Slot&, const std::string&)>& text) {
    const std::vector<Slot> slots = grid.Slots();
    for (const bool across : {true, false}) {
        int count = 0;
        std::string texts;
        for (const Slot& slot : slots) {
            if (slot.across() != across) continue;
            texts += '\t' + text(slot, grid.Read(slot));
            ++count;
        }
        Add(across ? acrossKeyword : downKeyword, std::to_string(count) + texts);
    }
}

void DataFile::AddClues(const Grid& grid, const std::function<std::string(const std::string&)>& clue,
                        const std::string& keywordPrefix) {
    const Grid crossed = grid.Crossed();
    AddPerWord(keywordPrefix + "ACROSS", keywordPrefix + "DOWN", grid,
               [&](const Slot& slot, const std::string& answer) {
                   // The clue function is called once per word and its stored result reused, so
                   // the line and the shown clue agree even if it answers differently each time.
                   Show({answer, clue(answer), crossed.Read(slot), keywordPrefix});
                   return fmt::format("{}.{}", slot.number, shown.back().clue);
               });
}

void Job::Write(const std::string& name, const DataFile& file) {
    if (!data.empty()) WriteFile(fmt::format("{}/{}.txt", data, name), file.text);
    const std::lock_guard lock(mutex);
    // A digest still at its starting value means that no fixed line was added, so the file is left
    // out of the digests.
    if (file.digest != DataFile().digest) digests[name] = file.digest;
    if (data.empty()) shown[name] = file.shown;
}

// The map sorts by name, so the lines do not depend on which thread finished first.
std::string Job::Digests() const {
    std::string lines;
    for (const auto& [name, digest] : digests) lines += fmt::format("{:016x} {}\n", digest, name);
    return lines;
}

// Pack 0 has no suffix and pack 1 gets "2".
std::string PackName(std::string_view family, int pack) {
    return fmt::format("ZEVK_{}{}", family, pack == 0 ? "" : std::to_string(pack + 1));
}

void SetThreads(int count) {
    threads = count;
}

// Each index is claimed once by next++. If work throws, that worker stops, the others carry on,
// and get() rethrows here. The futures' destructors then wait for the remaining threads, so next
// must be declared before workers to outlive them.
void InParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(threads);
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace puzzlegen

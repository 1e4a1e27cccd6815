/*
 * Checks the puzzle files and reads them into the store. Small tables tie each file name to its
 * pack family, its loader and the fewest lines it must hold, and ForEachPuzzleFile turns them into
 * the names of all pack files, both for finding and for loading. PuzzleFileProblem judges a text
 * by itself, without touching the store. ReadAllPuzzles loads everything into a new store while
 * collecting its log lines, and UseReadPuzzles then puts that store to use and writes the log. The
 * setup functions share one pattern: open the file, pick the pack's part of each array, read by
 * keyword.
 */
#include "data/store/loaders.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "data/data.h"
#include "data/store/lookup.h"
#include "data/store/puzzle_file.h"
#include "data/store/store.h"
#include "data/text_bound.h"
#include "data/text_utils.h"
#include "engine/log.h"
#include "engine/text.h"

namespace TextDataCreator {

namespace {

using Record = PuzzleFile::Record;

// Taken from the record's own array, so the limit on declared counts follows when the array is
// resized.
constexpr int cluesPerPuzzle = std::tuple_size_v<decltype(puzzleData::acrossclues)>;
constexpr int cluesPerThemedPuzzle = std::tuple_size_v<decltype(dtcpuzzleData::acrossclues)>;
// A themed grid is divided into square sections; XPOS and YPOS name one of them, counted from 0.
constexpr int themedSectionsAcross = dtcGridWidth / largeSectionSide;
constexpr int climberColumns = largeSectionSide;
// Each clue of a chain moves at most a section's side further down.
constexpr int climberRows = maxClimberClues * largeSectionSide;

// The numbers of every puzzle file but the climber's, the keyword being cell 0. A count is bounded by the
// room that it counts, a section's place by its map, a price and a reward as every amount is; a tower chapter
// of 0 is sky. A row of a map is a line of numbers.
constexpr NumberCell puzzleNumbers[] = {
    {"ACROSS", 1, {0, cluesPerPuzzle}},
    {"DOWN", 1, {0, cluesPerPuzzle}},
    {"ALTACROSS", 1, {0, cluesPerPuzzle}},
    {"ALTDOWN", 1, {0, cluesPerPuzzle}},
    {"ATYPES", 1, {0, cluesPerThemedPuzzle}},
    {"DTYPES", 1, {0, cluesPerThemedPuzzle}},
    {"XPOS", 1, {0, themedSectionsAcross - 1}},
    {"YPOS", 1, {0, themedSectionsAcross - 1}},
    {"NUMBEROFPUZZLES", 1, Ranges::whole},
    {"TOKENCOST", 1, Ranges::amount, true},
    {"SECTIONREWARDS", 1, Ranges::amount, true},
    {"TROPHYDATA", 1, {0, trophyCount - 1}},
    {"TROPHYDATA", 3, {0, RARURIZSNUMPERPACK - 1}},
    {"QUESTREWARDS", 1, Ranges::amount, true},
    {"TOWERCHAPTERS", 1, {0, TWNUMPERPACK}, true},
    {"TOWERTOKENCOST", 1, Ranges::amount, true},
    {"TOWERSECTIONREWARDS", 1, Ranges::amount, true},
};

// A clue's first square: a column counted from 1, and a row.
constexpr NumberCell climberNumbers[] = {
    {"CLUE", 1, {1, climberColumns}},
    {"CLUE", 2, {0, climberRows}},
};

// The fewest lines of a keyword that a file must hold for the game to have all of its puzzles: the tables of
// progress, the saved keys of each pack and the daily numbering are sized by the family table and these
// sizes, and a puzzle that a file lacks would read as solved, or would drop the player's place. A declared
// count is the last NUMBEROFPUZZLES that has a value, where the game reads one.
struct FewestLines {
    // Matched as the start of a line, so a keyword that begins with another is counted with it:
    // CLUE would also count CLUELETTERS. Keywords of one file must not overlap in this way.
    std::string_view keyword;
    int count = 0;
};
using FileNeeds = std::span<const FewestLines>;

// The one keyword whose value is compared instead of its number of lines.
constexpr std::string_view puzzleCountKeyword = "NUMBEROFPUZZLES";

// The grid has one line for each row and is as high as it is wide; the clues have one line for
// each puzzle.
constexpr FewestLines rarurizNeeds[] = {{"ANSWERGRID", giantGridWidth},
                                        {"BLANKGRID", giantGridWidth},
                                        {"ACROSS", RARURIZSNUMPERPACK},
                                        {"DOWN", RARURIZSNUMPERPACK}};
// The number of rows comes from dividing the letters of one pack's grid by its width.
constexpr FewestLines diamondNeeds[] = {{"ANSWERGRID", NDDGLSIZE / diamondGridWidth},
                                        {"BLANKGRID", NDDGLSIZE / diamondGridWidth},
                                        {"ACROSS", NDDNUMPERPACK},
                                        {"DOWN", NDDNUMPERPACK}};
// The tower's grid is not tied to a square shape, so its height is used here and its width when
// the rows are read.
constexpr FewestLines towerNeeds[] = {{"ANSWERGRID", towerGridHeight},
                                      {"BLANKGRID", towerGridHeight},
                                      {"ACROSS", TWNUMPERPACK},
                                      {"DOWN", TWNUMPERPACK}};
constexpr FewestLines codewordNeeds[] = {{"ANSWERGRID", CWGLSIZE / codewordGridWidth},
                                         {"BLANKGRID", CWGLSIZE / codewordGridWidth},
                                         {"ANSWERORDER", CWNUMPERPACK},
                                         {"CLUELETTERS", CWNUMPERPACK}};
// A quotation takes quoteRows lines in both grids but a single author line, so 5 rows for each
// puzzle make the grids five times as long as the author list.
constexpr FewestLines quotefallNeeds[] = {{"AUTHOR", QFNUMPERPACK},
                                          {"CLUELETTERS", QFNUMPERPACK* quoteRows},
                                          {"ANSWERGRID", QFNUMPERPACK* quoteRows}};
constexpr FewestLines wordSlideNeeds[] = {{"ROW", WSNUMPERPACK* wordSlideBoardSide}};
// Clues and answers have one line for each word, tiles one for each puzzle.
constexpr FewestLines sevenWordsNeeds[] = {
    {"CLUES", SWRDSIZE}, {"ANSWERS", SWRDSIZE}, {"TILES", SWNUMPERPACK}};
constexpr FewestLines cryptogramNeeds[] = {
    {"PUZZLE", CGNUMPERPACK}, {"CODES", CGNUMPERPACK}, {"REVEAL", CGNUMPERPACK}};
// The old daily diamond is laid out as the giant crossword is.
constexpr FewestLines oldDiamondNeeds[] = {{"ANSWERGRID", giantGridWidth},
                                           {"BLANKGRID", giantGridWidth},
                                           {"ACROSS", RARURIZSNUMPERPACK},
                                           {"DOWN", RARURIZSNUMPERPACK},
                                           {puzzleCountKeyword, 1}};
// The simpler wordings are needed in full too, because a clue is looked up in them by the same
// puzzle and index as in the cryptic ones.
constexpr FewestLines crypticNeeds[] = {{"ANSWERGRID", crypticGridWidth},  {"BLANKGRID", crypticGridWidth},
                                        {"ACROSS", crypticPuzzleCount},    {"DOWN", crypticPuzzleCount},
                                        {"ALTACROSS", crypticPuzzleCount}, {"ALTDOWN", crypticPuzzleCount}};
// Measured by the released puzzles and not by maxDTCPuzzles, the room in the store, so a file may
// hold more than this.
constexpr FewestLines themedNeeds[] = {
    {"ANSWERGRID", dtcGridWidth},   {"BLANKGRID", dtcGridWidth},    {"DATE", releasedDTCPuzzles},
    {"TITLE", releasedDTCPuzzles},  {"BLURB", releasedDTCPuzzles},  {"XPOS", releasedDTCPuzzles},
    {"YPOS", releasedDTCPuzzles},   {"ATYPES", releasedDTCPuzzles}, {"DTYPES", releasedDTCPuzzles},
    {"ACROSS", releasedDTCPuzzles}, {"DOWN", releasedDTCPuzzles},   {puzzleCountKeyword, releasedDTCPuzzles}};
constexpr FewestLines factNeeds[] = {{"QUESTION", maxFacts},
                                     {"ANSWER", maxFacts},
                                     {"WRONGANSWER", maxFacts},
                                     {"EXPLANATION", maxFacts},
                                     {puzzleCountKeyword, maxFacts}};
constexpr FewestLines missingLettersNeeds[] = {{"QUESTION", maxMissingLetters},
                                               {"ANSWER", maxMissingLetters},
                                               {"CLUE", maxMissingLetters},
                                               {puzzleCountKeyword, maxMissingLetters}};
constexpr FewestLines climberNeeds[] = {{"CLUE", maxClimberClues}};

// Lines are counted as the loaders find them, by the keyword that they start with.
std::optional<std::string> MissingPuzzles(std::string_view text, FileNeeds needs) {
    // The needs are gone through in the order of the table, and the first shortfall found is the
    // one reported.
    const std::vector<std::string_view> lines = TextUtils::Lines(text);
    for (const FewestLines& need : needs) {
        int count = 0;
        for (const std::string_view line : lines) {
            if (!line.starts_with(need.keyword)) continue;
            if (need.keyword != puzzleCountKeyword) {
                ++count;
            } else if (std::string_view rest = line; !TextUtils::TakeField(rest).empty()) {
                // The keyword has been taken off by the call above, so this is the value. An empty
                // value leaves the earlier count standing, while one that is not a number sets it
                // to 0 and so fails the need.
                const std::string_view declared = TextUtils::TakeField(rest);
                if (!declared.empty()) count = engine::ParseInt(declared).value_or(0);
            }
        }
        if (count >= need.count) continue;
        // The two messages differ because here the count is a declared value and below it is a
        // number of lines.
        if (need.keyword == puzzleCountKeyword)
            return fmt::format("{} is {} where the game needs {}", need.keyword, count, need.count);
        return fmt::format("{} lines of {} where the game needs {}", count, need.keyword, need.count);
    }
    return std::nullopt;
}

// The pack that a file is being loaded into.
struct Slot {
    // Called with an array of the store that holds all packs of a family, a slot gives the part
    // that belongs to its pack. Loaders write through that part, which keeps one pack's file from
    // spilling into the next pack's entries.
    PackFamily family = PackFamily::None;
    Packs pack = Packs::NONE;

    template <typename Array>
    auto operator()(Array& array) const {
        return PackPart(array, family, pack);
    }
};

void ReadCrosswordGrids(const PuzzleFile& file, std::span<char> letters, std::span<char> shapes,
                        PuzzleFile::RowFormat format) {
    // The shapes are read with the caller's format as it is. The flag for lower-case answers is
    // set afterwards, on this function's own copy, so it applies to the letters alone; swapping
    // the two reads would change how the shapes are read.
    file.ReadRows("BLANKGRID", shapes, format);
    format.lowerCaseAnswers = true;
    file.ReadRows("ANSWERGRID", letters, format);
}

// Gives the number of puzzles that have both their lines.
template <typename Puzzles>
int ReadClues(const PuzzleFile& file, Puzzles&& puzzles, std::string_view acrossKeyword = "ACROSS",
              std::string_view downKeyword = "DOWN") {
    // The size of the table limits how many lines are taken. The nth line of a keyword fills
    // puzzle n, so a line left out moves all later puzzles of that direction up by one.
    const int across = file.ForEach(acrossKeyword, puzzles.size(), [&puzzles](int index, Record& record) {
        // The count is stored beside the clues because the array is longer than most lists need;
        // CluesAt later cuts the array to this count.
        puzzles[index].numacrossclues = record.CountedTexts(puzzles[index].acrossclues);
    });
    const int down = file.ForEach(downKeyword, puzzles.size(), [&puzzles](int index, Record& record) {
        puzzles[index].numdownclues = record.CountedTexts(puzzles[index].downclues);
    });
    // With 20 across lines and 19 down lines the result is 19: a puzzle with one direction missing
    // is not counted.
    return std::min(across, down);
}

// One line for each row of the pack's map.
void ReadCostsAndRewards(const PuzzleFile& file, PackFamily family, std::span<int> costs,
                         std::span<int> rewards) {
    // The width of the family's map decides how many numbers are read from a line, so the file's
    // rows must be as wide as the map.
    const int perLine = FamilyInfo(family).mapColumns;
    file.ReadNumbers("TOKENCOST", costs, perLine);
    file.ReadNumbers("SECTIONREWARDS", rewards, perLine);
}

// The lines run from the last row of the tower's map to the first.
void ReadTowerTable(const PuzzleFile& file, std::string_view keyword, std::span<int> table) {
    const int perLine = FamilyInfo(PackFamily::Tower).mapColumns;
    file.ForEach(keyword, table.size() / perLine, [=](int index, Record& record) {
        for (int& number : table.last((index + 1) * perLine).first(perLine)) number = record.Number();
    });
}

void ReadFirstPackTables(const PuzzleFile& file, Store& store) {
    // The cells are read one after another, so the order of these assignments is the order in the
    // file. The number cells 1 and 3 of TROPHYDATA in puzzleNumbers refer to the same positions
    // and must be changed together with them.
    file.ForEach("TROPHYDATA", store.trophydata.size(), [&store](int index, Record& record) {
        trophyData& trophy = store.trophydata[index];
        trophy.trophynum = index;
        trophy.collectionnum = record.Number();
        trophy.collectionname = record.Text();
        trophy.puzzlenum = record.Number();
        trophy.word = record.Text();
    });
    // Goes over all trophies and not just those with a line, so the number is set even where the
    // file is short.
    for (int index = 0; index < trophyCount; ++index) store.trophydata[index].wordnuminwholepuzzle = index;

    // A line starts again at the first reward, so if there are several, a later one writes over an
    // earlier one.
    file.ForEveryLine("QUESTREWARDS", [&store](Record& record) {
        for (int& reward : store.questRewards) reward = record.Number();
    });
    // The tower's tables are in this file and not in the tower's own, which is why
    // setupTowerPuzzles reads no costs or rewards.
    ReadTowerTable(file, "TOWERCHAPTERS", store.towerchapters);
    ReadTowerTable(file, "TOWERTOKENCOST", store.towerTokenCostPerPuzzle);
    ReadTowerTable(file, "TOWERSECTIONREWARDS", store.towersectionRewards);
}

// The line gives a count and then its marks. Exactly "T" means themed, and any other text counts
// as not themed. Entries past the count are left as they were.
void ReadThemeMarks(Record& record, std::array<bool, 15>& themed) {
    Texts<15> marks{};
    const int count = record.CountedTexts(marks);
    for (int i = 0; i < count; ++i) themed[i] = marks[i] == "T";
}

// Shared by the check, the search for files and the loader, which must agree on the name.
constexpr std::string_view climberFileName = "ZEVK_CrosswordClimber";

// A file that stands alone instead of belonging to a numbered series. The climber is not in this
// table because its number cells differ.
struct SingleFile {
    std::string_view name;
    FileNeeds needs;
};

// The setup functions repeat these names as literals, so a name changed here must be changed there
// as well; otherwise the text is found under one name and opened under another.
constexpr SingleFile singleFiles[] = {
    {"ZEVK_DailyDiamonds", oldDiamondNeeds},
    {"ZEVK_CrypticPuzzles", crypticNeeds},
    {"ZEVK_DTC", themedNeeds},
    {"ZEVK_FactOfTheDay", factNeeds},
    {"ZEVK_MissingLetters", missingLettersNeeds},
};

// One row describes a whole family: the loader takes the file name and the pack to fill, and the
// needs hold for each of the family's files.
struct PackFiles {
    PackFamily family = PackFamily::None;
    void (*load)(std::string_view file, Packs pack) = nullptr;
    FileNeeds needs;
    // Later packs append their number.
    std::string_view name;
    // The same as name unless a row gives its own, as the first row of the table does.
    std::string_view firstName = name;
};

// A new family needs a row here; the finding, checking and loading of its files then follow from
// the row and its entry in the family table.
constexpr PackFiles packFiles[] = {
    {PackFamily::Raruriz, setupRaruriz, rarurizNeeds, "ZEVK_Raruriz", "ZEVK_Puzzle"},
    {PackFamily::DailyDiamond, setupNEWDailyDiamondPuzzles, diamondNeeds, "ZEVK_NEWDailyDiamonds"},
    {PackFamily::Tower, setupTowerPuzzles, towerNeeds, "ZEVK_TowerPuzzles"},
    {PackFamily::Codewords, setupCodewordPuzzles, codewordNeeds, "ZEVK_Codewords"},
    {PackFamily::Quotefalls, setupQuotefallPuzzles, quotefallNeeds, "ZEVK_Quotefalls"},
    {PackFamily::WordSlide, setupWordSlidePuzzles, wordSlideNeeds, "ZEVK_WordSlides"},
    {PackFamily::SevenWords, setupSevenWordsPuzzles, sevenWordsNeeds, "ZEVK_SevenWords"},
    {PackFamily::Cryptograms, setupCryptogramPuzzles, cryptogramNeeds, "ZEVK_Cryptograms"},
};

// In the order that LoadAllPuzzles reads them.
template <typename Visit>
void ForEachPuzzleFile(Visit visit) {
    for (const PackFiles& files : packFiles) {
        const PackFamilyInfo& info = FamilyInfo(files.family);
        // The first pack's file has no number.
        visit(files, files.firstName, info.first);
        for (int slot = 1; slot < info.packCount; ++slot) {
            // Slot 1 is the second pack, so its file ends in 2: "ZEVK_Codewords2" goes with
            // info.first + 1. The string built here lives until visit returns, so a visitor that
            // keeps the name has to copy it.
            visit(files, std::string(files.name) + std::to_string(slot + 1), info.first + slot);
        }
    }
}

// The reverse of the naming in ForEachPuzzleFile; the two have to change together.
bool IsPackFile(const PackFiles& files, std::string_view name) {
    if (name == files.firstName) return true;
    if (!name.starts_with(files.name)) return false;
    const std::optional<int> number = engine::ParseInt(name.substr(files.name.size()));
    // Building the name again and comparing it rejects other spellings of a valid number.
    // "ZEVK_Tower" followed by anything but the exact expected ending is refused, and so is a
    // leading zero, as in "ZEVK_Codewords02".
    return number && *number >= 2 && *number <= FamilyInfo(files.family).packCount &&
           name == std::string(files.name) + std::to_string(*number);
}

}  // namespace

// Gives the first problem found, or none. A name that belongs to no puzzle file also gives none,
// so the result does not tell whether the name was recognised.
std::optional<std::string> PuzzleFileProblem(std::string_view name, std::string_view text) {
    // The checks go from single values to the whole file: overlong values, then numbers out of
    // range, then missing lines. The first that fails decides the message.
    const auto check = [text](NumberCells numbers, FileNeeds needs) -> std::optional<std::string> {
        if (auto problem = TextBound::FirstLongValue(text)) return problem;
        if (auto problem = FirstCellProblem(text, numbers)) return problem;
        return MissingPuzzles(text, needs);
    };
    // The climber comes first with its own cells, because its CLUE lines carry a square's position
    // and the shared table has no entry for them.
    if (name == climberFileName) return check(climberNumbers, climberNeeds);
    for (const SingleFile& single : singleFiles) {
        if (name == single.name) return check(puzzleNumbers, single.needs);
    }
    for (const PackFiles& files : packFiles) {
        if (IsPackFile(files, name)) return check(puzzleNumbers, files.needs);
    }
    return std::nullopt;
}

// Loads into whatever store comp() gives at the time. ReadAllPuzzles depends on this to fill a
// store that is not in use yet.
void LoadAllPuzzles() {
    ForEachPuzzleFile(
        [](const PackFiles& files, std::string_view name, Packs pack) { files.load(name, pack); });
    setupDailyDiamonds();
    setupCrypticPuzzles();
    setupFactOfTheDayPuzzles();
    setupMissingLettersPuzzles();
    setupCrosswordClimberPuzzles();
    setupDailyThemedCrosswordPuzzles();
}

// Collects the texts under the names that the loaders will ask for. A loader with a new file needs
// its name here too, by way of one of the tables or a call of its own.
PuzzleSources FindPuzzleFiles() {
    PuzzleSources files;
    const auto find = [&files](std::string_view name) { files.emplace(name, Data::FindText(name)); };
    ForEachPuzzleFile([&](const PackFiles&, std::string_view name, Packs) { find(name); });
    for (const SingleFile& single : singleFiles) find(single.name);
    // The climber is in neither table and has to be added by hand.
    find(climberFileName);
    return files;
}

// Leaves the store in use alone: the result is a complete new store with the lines logged on the
// way, both owned by the caller until UseReadPuzzles takes them.
ReadPuzzles ReadAllPuzzles(PuzzleSources files) {
    ReadPuzzles read{.store = std::make_unique<Store>()};
    // Both guards have names so that they last until the function returns. As unnamed temporaries
    // they would end on their own line, before LoadAllPuzzles runs.
    const ReadingInto into(*read.store);
    const ReadingFrom from(files, read.logged);
    LoadAllPuzzles();
    return read;
}

void UseReadPuzzles(ReadPuzzles read) {
    // Ownership of the store moves on here, so read.store is empty afterwards; the log lines are a
    // separate member and can still be read.
    Start(std::move(read.store));
    for (const auto& [type, line] : read.logged) engine::WriteLog(type, line);
}

void setupRaruriz(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::Raruriz, pack};
    Store& store = comp();
    ReadCrosswordGrids(file, slot(store.gridLetters), slot(store.gridShape), {.width = giantGridWidth});
    // The number of puzzles found is not used: this family keeps no count, and its needs demand a
    // full pack of clue lines.
    ReadClues(file, slot(store.puzzledata));
    ReadCostsAndRewards(file, slot.family, slot(store.RarurizTokenCostPerPuzzle),
                        slot(store.RarurizsectionRewards));
    // The trophies, the quest rewards and the tower's tables exist once for the whole game, and
    // the first pack's file is the one that carries them. Reading them for later packs would go
    // over the same tables again.
    if (pack == Packs::RARURIZ1) ReadFirstPackTables(file, store);
}

void setupNEWDailyDiamondPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::DailyDiamond, pack};
    Store& store = comp();
    ReadCrosswordGrids(file, slot(store.NEWDailyDiamondgridLetters), slot(store.NEWDailyDiamondgridShape),
                       {.width = diamondGridWidth});
    // ReadClues is an argument but also does the loading, so the clues are in the store before
    // ReadPuzzleCount begins. The count field belongs to the family and not to the pack, so the
    // loads of all its packs share it.
    file.ReadPuzzleCount(store.NumberOfNEWDailyDiamondPuzzles,
                         ReadClues(file, slot(store.NEWDailyDiamondpuzzledata)));
    ReadCostsAndRewards(file, slot.family, slot(store.NEWDailyDiamondTokenCostPerPuzzle),
                        slot(store.NEWDailyDiamondsectionRewards));
}

void setupDailyDiamonds() {
    const PuzzleFile file("ZEVK_DailyDiamonds", puzzleNumbers);
    Store& store = comp();
    // There is a single file and no pack, so the whole arrays are passed without a slot.
    ReadCrosswordGrids(file, store.DDgridLetters, store.DDgridShape, {.width = giantGridWidth});
    file.ReadPuzzleCount(store.NumberOfDailyDiamondPuzzles, ReadClues(file, store.DDpuzzledata));
}

void setupTowerPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::Tower, pack};
    Store& store = comp();
    ReadCrosswordGrids(file, slot(store.TowergridLetters), slot(store.TowergridShape),
                       {.width = towerGridWidth});
    // Costs and rewards are not read here; ReadFirstPackTables fills them from another file.
    file.ReadPuzzleCount(store.NumberOfTowerPuzzles, ReadClues(file, slot(store.Towerpuzzledata)));
}

void setupCrypticPuzzles() {
    const PuzzleFile file("ZEVK_CrypticPuzzles", puzzleNumbers);
    Store& store = comp();
    ReadCrosswordGrids(file, store.CrypticgridLetters, store.CrypticgridShape, {.width = crypticGridWidth});
    // The count rests on the cryptic wordings. The result of reading the simpler ones below is
    // dropped, so a shortage there does not lower it.
    file.ReadPuzzleCount(store.NumberOfCrypticPuzzles, ReadClues(file, store.Crypticpuzzledata));
    ReadClues(file, store.CrypticAltpuzzledata, "ALTACROSS", "ALTDOWN");
    ReadCostsAndRewards(file, PackFamily::Cryptic, store.CrypticTokenCostPerPuzzle,
                        store.CrypticsectionRewards);
}

void setupDailyThemedCrosswordPuzzles() {
    const PuzzleFile file("ZEVK_DTC", puzzleNumbers);
    Store& store = comp();
    // Takes a plain function pointer, so the small readers below cannot capture anything; they get
    // the puzzle and the line as arguments. Lines of different keywords belong together by their
    // order: the third TITLE goes with the third DATE.
    const auto readEach = [&](std::string_view keyword, void (*read)(dtcpuzzleData&, Record&)) {
        return file.ForEach(keyword, maxDTCPuzzles,
                            [&](int index, Record& record) { read(store.DTCpuzzledata[index], record); });
    };
    // Unlike the other grids, this one is read with mayBeShort set.
    ReadCrosswordGrids(file, store.DTCgridLetters, store.DTCgridShape,
                       {.width = dtcGridWidth, .mayBeShort = true});
    // The number of dates is kept for the count below, since a puzzle without a date could not be
    // found by GETDTCPuzzleForThisDate.
    const int dated = readEach("DATE", [](auto& puzzle, Record& record) { puzzle.date = record.Text(); });
    readEach("TITLE", [](auto& puzzle, Record& record) { puzzle.title = record.Text(); });
    readEach("BLURB", [](auto& puzzle, Record& record) { puzzle.blurb = record.Text(); });
    readEach("XPOS", [](auto& puzzle, Record& record) { puzzle.xpos = record.Number(); });
    readEach("YPOS", [](auto& puzzle, Record& record) { puzzle.ypos = record.Number(); });
    // The marks must be in the order of the ACROSS clues, because
    // getDTCAcrossClueIsThemedFromClueNumber uses a clue's index to find its mark.
    readEach("ATYPES",
             [](auto& puzzle, Record& record) { ReadThemeMarks(record, puzzle.acrosscluesthemed); });
    readEach("DTYPES", [](auto& puzzle, Record& record) { ReadThemeMarks(record, puzzle.downcluesthemed); });
    // With 400 dates, 398 across lines and 399 down lines the number is 398. Titles, blurbs,
    // positions and marks do not affect it.
    file.ReadPuzzleCount(store.NumberOfDTCPuzzles, std::min(dated, ReadClues(file, store.DTCpuzzledata)));
}

void setupCodewordPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::Codewords, pack};
    Store& store = comp();
    file.ReadRows("ANSWERGRID", slot(store.CodewordgridLetters), {.width = codewordGridWidth});
    file.ReadRows("BLANKGRID", slot(store.CodewordgridShape), {.width = codewordGridWidth});
    // The order has one row of 26 letters for each puzzle, so its number of rows is the number of
    // puzzles. The position of a letter in its row is the number that stands for it.
    const int puzzles =
        file.ReadRows("ANSWERORDER", slot(store.CodewordAnswerOrder), {.width = alphabetSize});
    // Rows of three letters, one for each puzzle; CodewordsGeneralSetupClueLetters reads them by
    // the same width.
    file.ReadRows("CLUELETTERS", slot(store.CodewordClueLetters), {.width = codewordGivenLetters});
    file.ReadPuzzleCount(store.NumberOfCodewordPuzzles, puzzles);
    ReadCostsAndRewards(file, slot.family, slot(store.CodewordTokenCostPerPuzzle),
                        slot(store.CodewordsectionRewards));
}

void setupQuotefallPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::Quotefalls, pack};
    Store& store = comp();
    file.ReadTexts("AUTHOR", slot(store.Quotefallauthors));
    // The keywords and the arrays do not pair up by name: CLUELETTERS fills the grid letters, and
    // ANSWERGRID fills the grid shape.
    file.ReadRows("CLUELETTERS", slot(store.QuotefallgridLetters), {.width = quoteColumns});
    const int rows = file.ReadRows("ANSWERGRID", slot(store.QuotefallgridShape), {.width = quoteColumns});
    // The division drops a quotation that is not complete: 52 rows make 10 puzzles of 5 rows, and
    // the last 2 are not counted.
    file.ReadPuzzleCount(store.NumberOfQuotefallPuzzles, rows / quoteRows);
    ReadCostsAndRewards(file, slot.family, slot(store.QuotefallTokenCostPerPuzzle),
                        slot(store.QuotefallsectionRewards));
}

void setupWordSlidePuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::WordSlide, pack};
    Store& store = comp();
    const int rows = file.ReadRows("ROW", slot(store.WordSlideRawData), {.width = wordSlideBoardSide});
    // A board takes as many rows as it is wide, and rows left over at the end do not count as a
    // puzzle.
    file.ReadPuzzleCount(store.NumberOfWordSlidePuzzles, rows / wordSlideBoardSide);
    ReadCostsAndRewards(file, slot.family, slot(store.WordSlideTokenCostPerPuzzle),
                        slot(store.WordSlidesectionRewards));
}

void setupSevenWordsPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::SevenWords, pack};
    Store& store = comp();
    // Clues and answers are paired by position, so the two lists must run in the same order. The
    // family reads no puzzle count.
    file.ReadTexts("CLUES", slot(store.SevenWordsClues));
    file.ReadTexts("ANSWERS", slot(store.SevenWordsAnswers));
    file.ReadTexts("TILES", slot(store.SevenWordsTilesString));
    ReadCostsAndRewards(file, slot.family, slot(store.SevenWordsTokenCostPerPuzzle),
                        slot(store.SevenWordssectionRewards));
}

void setupCryptogramPuzzles(std::string_view name, Packs pack) {
    const PuzzleFile file(name, puzzleNumbers);
    const Slot slot{PackFamily::Cryptograms, pack};
    Store& store = comp();
    // The three texts are stored raw, one of each for a puzzle. They are taken apart when
    // SetUpDataForACryptogramsPuzzle prepares that puzzle, so a mistake in their marks shows up
    // then and not during loading.
    file.ReadTexts("PUZZLE", slot(store.CryptogramPuzzle));
    file.ReadTexts("CODES", slot(store.CryptogramCodes));
    file.ReadTexts("REVEAL", slot(store.CryptogramReveal));
    ReadCostsAndRewards(file, slot.family, slot(store.CryptogramTokenCostPerPuzzle),
                        slot(store.CryptogramsectionRewards));
}

void setupFactOfTheDayPuzzles() {
    const PuzzleFile file("ZEVK_FactOfTheDay", puzzleNumbers);
    Store& store = comp();
    const int questions = file.ReadTexts("QUESTION", store.FactOfTheDayQuestion);
    // Answers and wrong answers are both raised to upper case, so the case used in the file cannot
    // tell them apart.
    const int answers = file.ReadUpperCaseTexts("ANSWER", store.FactOfTheDayAnswer);
    file.ReadUpperCaseTexts("WRONGANSWER", store.FactOfTheDayWrongAnswer);
    file.ReadTexts("EXPLANATION", store.FactOfTheDayExplanation);
    // A fact counts once it has a question and an answer. With 300 questions and 298 answers the
    // number is 298, and TodaysFact does not look beyond it.
    file.ReadPuzzleCount(store.NumberOfFactOfTheDayPuzzles, std::min(questions, answers));
}

void setupMissingLettersPuzzles() {
    const PuzzleFile file("ZEVK_MissingLetters", puzzleNumbers);
    Store& store = comp();
    const int questions = file.ReadTexts("QUESTION", store.MissingLettersQuestion);
    const int answers = file.ReadUpperCaseTexts("ANSWER", store.MissingLettersAnswer);
    const int clues = file.ReadUpperCaseTexts("CLUE", store.MissingLettersClue);
    // All three texts are needed to play, so the shortest list sets the number.
    file.ReadPuzzleCount(store.NumberOfMissingLettersPuzzles, std::min({questions, answers, clues}));
}

void setupCrosswordClimberPuzzles() {
    const PuzzleFile file(climberFileName, climberNumbers);
    Store& store = comp();
    // The number of lines read is kept because GetCrosswordClimberClueX uses it to tell a loaded
    // clue from an unused entry.
    store.climberCluesLoaded = file.ForEach("CLUE", maxClimberClues, [&store](int index, Record& record) {
        // Stored as in the file, counted from 1; GetCrosswordClimberClueX subtracts the 1. Column
        // and row are cells 1 and 2 of climberNumbers, so this order and that table must stay in
        // step.
        store.CrossworcClimberXco[index] = record.Number();
        store.CrossworcClimberYco[index] = record.Number();
        store.CrossworcClimberAnswer[index] = record.Text();
        store.CrossworcClimberClue[index] = record.Text();
    });
}

}  // namespace TextDataCreator

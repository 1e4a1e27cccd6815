// The texts, and the hand-written tables that need little more than copying.
#include <fmt/format.h>

#include <set>

#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr int questsPerGroup = 3;

// Both limits are inclusive. Since reading drops empty fields, a cell left blank shows up here as
// a missing field.
std::vector<Entry> ReadTable(const Job& job, const std::string& name, size_t fewestFields,
                             size_t mostFields) {
    const std::vector<Entry> rows = ReadEntries(fmt::format("{}/tables/{}.tsv", job.content, name));
    Faults faults;
    for (const Entry& row : rows)
        faults.Require(row.fields.size() >= fewestFields && row.fields.size() <= mostFields, row,
                       "wrong number of fields");
    faults.ThrowIfAny();
    return rows;
}

std::string Joined(const Entry& row) {
    return fmt::to_string(fmt::join(row.fields, "\t"));
}

void CopyRecords(Job& job, const std::string& table, size_t fieldCount, const std::string& name) {
    DataFile file;
    for (const Entry& row : ReadTable(job, table, fieldCount, fieldCount)) file.Add("#", Joined(row));
    job.Write(name, file);
}

std::vector<Entry> ReadTexts(const std::string& content, Faults& faults) {
    std::vector<Entry> texts;
    std::set<std::string> keys;
    for (const Entry& entry : ReadFolder(content + "/text")) {
        const std::string key = Lower(entry.fields[0]);
        // The second rule is tested only when the first holds, so a malformed row does not claim
        // its key. Keys are compared in lower case, so HelpMess and helpmess clash, but a text
        // keeps the spelling of its row.
        if (faults.Require(entry.fields.size() == 2 && key.ends_with("mess"), entry,
                           "expected a key that ends in Mess, and one text") &&
            faults.Require(keys.insert(key).second, entry, entry.fields[0] + " already has a text")) {
            texts.push_back(entry);
        }
    }
    return texts;
}

}  // namespace

void BuildTables(Job& job) {
    DataFile cohortA;
    DataFile cohortB;
    for (const Entry& row : ReadTable(job, "config", 2, 3)) {
        cohortA.Add(row.fields[0], row.fields[1]);
        // The last field is the third where there is one, and otherwise the value cohort A has: a
        // row with 5 and 7 gives A 5 and B 7, a row with 5 alone gives both 5.
        cohortB.Add(row.fields[0], row.fields.back());
    }
    job.Write("config", cohortA);
    job.Write("config_B", cohortB);

    DataFile quests;
    int quest = 0;
    for (const Entry& row : ReadTable(job, "quests", 5, 5)) {
        // Numbers follow the order of the rows from 0, so quest 4 is written as 1 and 4, and a row
        // put in between renumbers all after it.
        quests.Add("#", fmt::format("{}\t{}\t{}", quest % questsPerGroup, quest, Joined(row)));
        ++quest;
    }
    job.Write("ZEVK_Quests", quests);

    CopyRecords(job, "achievements", 6, "ZEVK_Achievements");
    CopyRecords(job, "shop", 8, "ZEVK_Exchange");
    CopyRecords(job, "shop_b", 8, "ZEVK_Exchange_B");
}

size_t CheckTexts(const std::string& content) {
    Faults faults;
    const size_t count = ReadTexts(content, faults).size();
    faults.ThrowIfAny();
    return count;
}

void BuildTexts(Job& job) {
    // Never thrown here: a row at fault is just left out of the file, and CheckTexts is the call
    // that reports it.
    Faults leftToCheckTexts;
    DataFile file;
    file.Add("langageheadingsMess", "ENGLISH\t0");
    for (const Entry& text : ReadTexts(job.content, leftToCheckTexts))
        file.Add(text.fields[0], text.fields[1]);
    job.Write("ZEVK_Text", file);
}

}  // namespace puzzlegen

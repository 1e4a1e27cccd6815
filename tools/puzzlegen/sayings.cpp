#include "puzzlegen/sayings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "puzzlegen/groups.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr size_t fewestLetters = 20;
constexpr size_t longestAuthor = 24;
constexpr std::string_view punctuation = " .,'?!-:;";
constexpr const char* fortuneFiles[] = {
    "art",       "computers",     "cookie",      "definitions", "education", "food",  "fortunes",
    "humorists", "kids",          "law",         "literature",  "love",      "magic", "medicine",
    "men-women", "miscellaneous", "news",        "paradoxum",   "people",    "pets",  "platitudes",
    "politics",  "science",       "songs-poems", "sports",      "wisdom",    "work"};

bool IsPlain(const std::string& text) {
    return std::ranges::all_of(
        Upper(text), [](char c) { return IsCapital(c) || punctuation.find(c) != punctuation.npos; });
}

bool Fits(const std::string& text) {
    const std::vector<std::string> rows = Wrap(text);
    return rows.size() <= sayingRows && Letters(text).size() >= fewestLetters &&
           std::ranges::all_of(rows, [](const std::string& row) { return row.size() <= sayingColumns; });
}

// Blind to case and punctuation, so that one saying in two spellings counts once.
std::string KeyOf(const std::string& text) {
    return fmt::format("{:010x}", Hash(Letters(text)) >> 24);
}

std::string SingleSpaced(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return fmt::to_string(fmt::join(Split(text, ' '), " "));
}

// "D. W. Robertson." and "Scottish proverb." end a sentence, not an initial.
std::string WithoutClosingStop(std::string credit) {
    const size_t lastWord = credit.rfind(' ') + 1;
    if (credit.ends_with('.') && credit.size() - lastWord > 3) credit.pop_back();
    return credit;
}

// A fortune ends with an indented "-- Author, where it was said". Gives no author if it does not.
Saying ParseFortune(const std::string& fortune) {
    const size_t dash = fortune.rfind("\t-- ");
    if (dash == fortune.npos) return {};
    const std::string credit = fortune.substr(dash + 4);
    Saying saying{WithoutClosingStop(SingleSpaced(credit.substr(0, credit.find_first_of(",([\"\n")))),
                  SingleSpaced(fortune.substr(0, dash))};
    if (saying.text.starts_with('"') && saying.text.ends_with('"'))
        saying.text = saying.text.substr(1, saying.text.size() - 2);
    return saying;
}

std::map<std::string, Saying> ReadQuotations() {
    std::map<std::string, Saying> quotations;
    for (const char* name : fortuneFiles) {
        const std::string text = ReadFile(fmt::format("{}/{}", FORTUNES_DIR, name));
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find("\n%\n", start), text.size());
            const Saying saying = ParseFortune(text.substr(start, end - start));
            start = end + 3;
            if (IsText(saying.author, longestAuthor) && IsPlain(saying.author) && IsPlain(saying.text) &&
                Fits(saying.text))
                quotations.emplace(KeyOf(saying.text), saying);
        }
    }
    return quotations;
}

// sayings/credits.txt: how a quotation's credit is shown, by the credit as the package gives it or by the
// quotation's hash, which wins. A row that no chosen quotation uses is stale.
class Credits {
public:
    Credits(const std::string& content, Faults& faults) {
        const std::string path = content + "/sayings/credits.txt";
        if (!std::filesystem::exists(path)) return;
        for (const Entry& entry : ReadEntries(path)) {
            if (faults.Require(
                    entry.fields.size() == 2 && IsText(entry.fields[1], longestAuthor), entry,
                    "expected the credit as the source gives it and as it is shown, of at most 24"))
                rows.emplace(entry.fields[0], entry);
        }
    }

    Saying Applied(const std::string& hash, Saying saying) {
        for (const std::string& source : {hash, saying.author}) {
            const auto row = rows.find(source);
            if (row == rows.end()) continue;
            used.insert(source);
            saying.author = row->second.fields[1];
            break;
        }
        return saying;
    }

    void RequireEachUsed(Faults& faults) const {
        for (const auto& [source, entry] : rows)
            faults.Require(used.contains(source), entry, "no chosen quotation has this credit or hash");
    }

private:
    std::map<std::string, Entry> rows;
    std::set<std::string> used;
};

}  // namespace

std::vector<std::string> Wrap(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& word : Split(text, ' ')) {
        if (!rows.empty() && rows.back().size() + 1 + word.size() <= sayingColumns)
            rows.back() += ' ' + word;
        else
            rows.push_back(word);
    }
    return rows;
}

std::vector<Saying> ReadSayings(const std::string& content) {
    std::map<std::string, Saying> byKey;
    Faults faults;
    const auto add = [&](const Saying& saying, const Entry& entry) {
        faults.Require(byKey.emplace(KeyOf(saying.text), saying).second, entry,
                       "the saying is there already");
    };
    for (const Entry& entry : ReadFolder(content + "/sayings")) {
        if (!faults.Require(entry.fields.size() == 2, entry, "expected a subject and a saying")) continue;
        const Saying saying{entry.fields[0], entry.fields[1]};
        faults.Require(
            IsText(saying.author, longestAuthor) && saying.author.find_first_of("<*") == saying.author.npos,
            entry, "a subject is at most 24 ASCII characters, without < or *");
        faults.Require(IsPlain(saying.text), entry, "only letters, blanks and .,'?!-:; may be used");
        faults.Require(Fits(saying.text), entry, "a saying has 20 letters or more and fits 5 rows of 15");
        add(saying, entry);
    }
    const std::map<std::string, Saying> quotations = ReadQuotations();
    Credits credits(content, faults);
    for (const Entry& entry : ReadEntries(content + "/sayings/quotations.txt")) {
        const auto found = quotations.find(entry.fields[0]);
        if (!faults.Require(found != quotations.end(), entry, "no quotation has this hash")) continue;
        add(credits.Applied(entry.fields[0], found->second), entry);
    }
    credits.RequireEachUsed(faults);
    faults.ThrowIfAny();
    std::vector<Saying> sayings;
    for (const auto& [key, saying] : byKey) sayings.push_back(saying);
    return sayings;
}

size_t CheckSayings(const std::string& content) {
    return ReadSayings(content).size();
}

std::string ListQuotations() {
    std::string list;
    for (const auto& [key, saying] : ReadQuotations())
        list += fmt::format("{}\t{}\t{}\n", key, saying.author, saying.text);
    return list;
}

}  // namespace puzzlegen

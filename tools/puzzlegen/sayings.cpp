/*
 * Gathers the sayings for the puzzles from two sources: our own facts in the content folder, and
 * quotations of the fortunes package chosen by hash. ReadQuotations parses and filters the package
 * into a map by KeyOf; ReadSayings looks the chosen hashes up there and lets SlotSaying decide
 * what each one shows. Problems are collected in one Faults and thrown together at the end, so a
 * run reports as many as it can. The result is ordered by key, not by file, and the deal of
 * puzzles rests on that order.
 */
#include "puzzlegen/sayings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "puzzlegen/groups.h"
#include "puzzlegen/quotation_credits.h"
#include "puzzlegen/source.h"

namespace puzzlegen {

namespace {

constexpr size_t fewestLetters = 20;
constexpr size_t longestSubject = 24;
// The package's own credit, before sayings/credits.txt shortens it.
constexpr size_t longestPackageCredit = 60;
constexpr std::string_view punctuation = " .,'?!-:;";
// Where two files hold one saying, the first gives its credit. These were read first, so they keep it.
constexpr std::string_view firstFortuneFiles[] = {
    "art",       "computers",     "cookie",      "definitions", "education", "food",  "fortunes",
    "humorists", "kids",          "law",         "literature",  "love",      "magic", "medicine",
    "men-women", "miscellaneous", "news",        "paradoxum",   "people",    "pets",  "platitudes",
    "politics",  "science",       "songs-poems", "sports",      "wisdom",    "work"};

// Those first, then every other fortune file, each of which has its index beside it.
std::vector<std::string> FortuneFiles() {
    // The order decides credits: ReadQuotations keeps the first saying it meets under a key, so
    // moving a file can change whose name is shown.
    std::vector<std::string> files(std::begin(firstFortuneFiles), std::end(firstFortuneFiles));
    std::vector<std::string> others;
    for (const auto& file : std::filesystem::directory_iterator(FORTUNES_DIR)) {
        const std::string name = file.path().filename();
        // A name with an extension is passed over, which leaves out the .dat indexes themselves.
        if (file.path().extension().empty() && std::filesystem::exists(file.path().string() + ".dat") &&
            std::ranges::find(files, name) == files.end())
            others.push_back(name);
    }
    // A directory is listed in no fixed order, so without this the credit of a doubled saying
    // could vary between machines.
    std::ranges::sort(others);
    std::ranges::move(others, std::back_inserter(files));
    return files;
}

bool IsPlain(const std::string& text) {
    return std::ranges::all_of(
        Upper(text), [](char c) { return IsCapital(c) || punctuation.find(c) != punctuation.npos; });
}

bool Fits(const std::string& text) {
    const std::vector<std::string> rows = Wrap(text);
    // Wrap joins words only while they fit, so a row is too long only when a single word is.
    return rows.size() <= sayingRows && Letters(text).size() >= fewestLetters &&
           std::ranges::all_of(rows, [](const std::string& row) { return row.size() <= sayingColumns; });
}

// Blind to case and punctuation, so that one saying in two spellings counts once.
std::string KeyOf(const std::string& text) {
    // Dropping 24 of the 64 bits leaves 40, which are exactly ten hex digits. quotations.txt
    // refers to sayings by this key, so a change here or in Hash would orphan its entries.
    return fmt::format("{:010x}", Hash(Letters(text)) >> 24);
}

std::string SingleSpaced(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return fmt::to_string(fmt::join(Split(text, ' '), " "));
}

// "D. W. Robertson." and "Scottish proverb." end a sentence, not an initial.
std::string WithoutClosingStop(std::string credit) {
    // Without a blank, rfind gives npos and adding 1 wraps to 0, so the whole credit is its last
    // word.
    const size_t lastWord = credit.rfind(' ') + 1;
    // The length includes the stop: "W." has 2 characters and "Jr." has 3, so both keep it, while
    // "proverb." has 8 and loses it.
    if (credit.ends_with('.') && credit.size() - lastWord > 3) credit.pop_back();
    return credit;
}

// A fortune ends with an indented "-- Author, where it was said". Gives no author if it does not.
Saying ParseFortune(const std::string& fortune) {
    // Searches from the end, so an earlier dash of the same form stays in the text.
    const size_t dash = fortune.rfind("\t-- ");
    if (dash == fortune.npos) return {};
    const std::string credit = fortune.substr(dash + 4);
    // The author ends at the first comma, bracket, double quote or line end, so a credit such as
    // "Mark Twain, in a letter" keeps only the name.
    Saying saying{WithoutClosingStop(SingleSpaced(credit.substr(0, credit.find_first_of(",([\"\n")))),
                  SingleSpaced(fortune.substr(0, dash))};
    // Only a pair around the whole text goes. A double quote left inside makes IsPlain refuse the
    // saying.
    if (saying.text.starts_with('"') && saying.text.ends_with('"'))
        saying.text = saying.text.substr(1, saying.text.size() - 2);
    return saying;
}

std::map<std::string, Saying> ReadQuotations() {
    std::map<std::string, Saying> quotations;
    for (const std::string& name : FortuneFiles()) {
        const std::string text = ReadFile(fmt::format("{}/{}", FORTUNES_DIR, name));
        for (size_t start = 0; start < text.size();) {
            // The last fortune may lack a separator; find then gives npos and the size is taken
            // instead.
            const size_t end = std::min(text.find("\n%\n", start), text.size());
            const Saying saying = ParseFortune(text.substr(start, end - start));
            // Skips the three characters of the separator. After the last fortune this lies past
            // the end and stops the loop.
            start = end + 3;
            // A fortune without a credit comes back empty and is dropped here too, since Fits
            // wants 20 letters. emplace leaves an earlier saying with the same key in place.
            if (IsText(saying.author, longestPackageCredit) && IsPlain(saying.author) &&
                IsPlain(saying.text) && Fits(saying.text))
                quotations.emplace(KeyOf(saying.text), saying);
        }
    }
    return quotations;
}

void RequireSoundFact(const Saying& saying, const Entry& entry, Faults& faults) {
    faults.Require(
        IsText(saying.author, longestSubject) && saying.author.find_first_of("<*") == saying.author.npos,
        entry, "a subject is at most 24 ASCII characters, without < or *");
    faults.Require(IsPlain(saying.text), entry, "only letters, blanks and .,'?!-:; may be used");
    faults.Require(Fits(saying.text), entry, "a saying has 20 letters or more and fits 5 rows of 15");
}

// What the slot of a chosen quotation shows: the quotation itself; another quotation, by a second hash; or a
// fact of our own, as a subject and a saying. The slot keeps the chosen quotation's key, and so its place in
// the deal, as long as what it shows is dealt to the same family.
std::optional<Saying> SlotSaying(const Entry& entry, const Saying& chosen,
                                 const std::map<std::string, Saying>& quotations, QuotationCredits& credits,
                                 Faults& faults) {
    Saying shown = chosen;
    if (entry.fields.size() == 3) {
        shown = {entry.fields[1], entry.fields[2]};
        RequireSoundFact(shown, entry, faults);
    } else if (entry.fields.size() <= 2) {
        // With one field this is the chosen hash itself, with two it is the hash of the quotation
        // shown instead.
        const std::string& hash = entry.fields.back();
        const auto found = quotations.find(hash);
        if (!faults.Require(found != quotations.end(), entry, "no quotation has this hash")) return {};
        shown = found->second;
        // Looked up by the hash of what is shown, not of the slot, so a replacement gets its own
        // credit.
        shown.author = credits.Shown(hash, shown.author);
        credits.RequireCustomary(shown.author, entry, faults);
    } else {
        faults.Require(false, entry,
                       "expected a hash, and the hash or the subject and saying shown in its place");
        // The fault is already recorded; returning nothing lets ReadSayings go on to the next
        // entry.
        return {};
    }
    // BuildSayings splits the sayings by this same test. If the answer changed, the slot would
    // move to the other part and shift the sayings dealt after it.
    faults.Require(
        SurvivesSentenceCase(shown) == SurvivesSentenceCase(chosen), entry,
        "what a slot shows keeps the quotation's family: a quotefall only if it survives sentence case");
    return shown;
}

}  // namespace

std::vector<std::string> Wrap(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& word : Split(text, ' ')) {
        // The 1 is the blank between words: with 15 columns, a row of 10 takes a word of 4 but not
        // of 5. A word longer than a row still gets one of its own, which Fits then refuses.
        if (!rows.empty() && rows.back().size() + 1 + word.size() <= sayingColumns)
            rows.back() += ' ' + word;
        else
            rows.push_back(word);
    }
    return rows;
}

// True when the saying's capitals are exactly those that sentence case would give back, so that it
// can be stored in capitals without loss.
bool SurvivesSentenceCase(const Saying& saying) {
    // The added blanks let "I" match as the first or last word and keep the three-character
    // comparison inside the string.
    const std::string text = ' ' + saying.text + ' ';
    bool atStart = true;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const bool isLetter = !Letters(text.substr(i, 1)).empty();
        const bool shownAsCapital = atStart || text.compare(i - 1, 3, " I ") == 0;
        if (isLetter && IsCapital(text[i]) != shownAsCapital) return false;
        // Blanks and marks after a full stop keep the start open until the next letter. A question
        // mark does not open one, so "Why? Because" fails at the B.
        atStart = !isLetter && (atStart || text[i] == '.');
    }
    return true;
}

std::vector<Saying> ReadSayings(const std::string& content) {
    std::map<std::string, Saying> bySlot;
    std::set<std::string> texts;
    Faults faults;
    const auto add = [&](const std::string& slot, const Saying& saying, const Entry& entry) {
        // Two things must be new: the slot, and the text, whose key differs from the slot's when
        // another saying is shown there. Inserting the text in its own statement records it even
        // if the slot is taken.
        const bool fresh = texts.insert(KeyOf(saying.text)).second;
        faults.Require(bySlot.emplace(slot, saying).second && fresh, entry, "the saying is there already");
    };
    for (const Entry& entry : ReadFolder(content + "/sayings")) {
        if (!faults.Require(entry.fields.size() == 2, entry, "expected a subject and a saying")) continue;
        const Saying saying{entry.fields[0], entry.fields[1]};
        // The saying is added even when unsound, so that a repeat of it is reported as well;
        // ThrowIfAny keeps it from being returned.
        RequireSoundFact(saying, entry, faults);
        add(KeyOf(saying.text), saying, entry);
    }
    const std::map<std::string, Saying> quotations = ReadQuotations();
    QuotationCredits credits(content, faults);
    for (const Entry& entry : ReadEntries(content + "/sayings/quotations.txt")) {
        const auto found = quotations.find(entry.fields[0]);
        if (!faults.Require(found != quotations.end(), entry, "no quotation has this hash")) continue;
        if (const auto shown = SlotSaying(entry, found->second, quotations, credits, faults))
            add(entry.fields[0], *shown, entry);
    }
    // After the last SlotSaying, so that all uses are noted, and before ThrowIfAny, so that stale
    // rows are reported with the other faults.
    credits.RequireEachUsed(faults);
    faults.ThrowIfAny();
    std::vector<Saying> sayings;
    // Follows the order of the slot keys, so moving a line within the content files changes no
    // puzzle, while a new saying lands wherever its key falls.
    for (const auto& [slot, saying] : bySlot) sayings.push_back(saying);
    return sayings;
}

// Runs the full reading for its checks, so it throws on the faults that would stop a build.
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

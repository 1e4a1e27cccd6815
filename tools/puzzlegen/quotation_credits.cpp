/*
 * Reads two tables once, at construction: rewrites of package credits, and the customary names of
 * authors. Each quotation then passes through Shown, which picks its credit, and RequireCustomary,
 * which checks the result. Both note the rows they touch, so RequireEachUsed can report the rest
 * as stale. It must therefore run after the last quotation, or rows still needed would count as
 * unused.
 */
#include "puzzlegen/quotation_credits.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace puzzlegen {

namespace {

// "Attributed to Ralph Waldo Emerson" fits the author line of every screen.
constexpr size_t longestCredit = 36;
constexpr std::string_view proverb = "Proverb";
constexpr std::string_view attributed = "Attributed to ";
// In UTF-8, the accented letters of the glyph sheet.
constexpr std::string_view accented[] = {"à", "â", "ä", "ç", "è", "é", "ê", "ë", "í", "î",
                                         "ï", "ñ", "ó", "ô", "ö", "ú", "û", "ü", "É"};

// Rows are keyed by their first field, and the last field is the credit to check; with one field
// the two are the same. The count is tested first, so back() is not reached on a row of the wrong
// length. A faulty row is reported and left out, and a missing file gives an empty map.
std::map<std::string, Entry> ReadRows(const std::string& path, size_t fields, Faults& faults,
                                      std::string_view rule) {
    std::map<std::string, Entry> rows;
    if (!std::filesystem::exists(path)) return rows;
    for (const Entry& entry : ReadEntries(path)) {
        if (faults.Require(entry.fields.size() == fields && IsCredit(entry.fields.back()), entry, rule))
            rows.emplace(entry.fields[0], entry);
    }
    return rows;
}

}  // namespace

bool IsCredit(std::string_view credit) {
    size_t characters = 0;
    // Counts characters, not bytes: "é" moves i on by two bytes but adds one to the count.
    for (size_t i = 0; i < credit.size(); ++characters) {
        const auto letter = std::ranges::find_if(
            accented, [&](std::string_view accent) { return credit.substr(i).starts_with(accent); });
        if (letter != std::end(accented)) {
            i += letter->size();
        } else if (credit[i] >= ' ' && credit[i] <= '~') {
            ++i;
        } else {
            return false;
        }
    }
    return characters > 0 && characters <= longestCredit;
}

QuotationCredits::QuotationCredits(const std::string& content, Faults& faults)
    : rows(ReadRows(content + "/sayings/credits.txt", 2, faults,
                    "expected the credit as the source gives it and as it is shown, of at most 36")),
      names(ReadRows(content + "/sayings/authors.txt", 1, faults, "expected one name of at most 36")) {}

std::string QuotationCredits::Shown(const std::string& hash, const std::string& credit) {
    // The hash comes first, so a row for one quotation wins over a row for its package credit.
    // Only the row that wins is marked as used.
    for (const std::string& source : {hash, credit}) {
        const auto row = rows.find(source);
        if (row == rows.end()) continue;
        usedRows.insert(source);
        return row->second.fields[1];
    }
    return credit;
}

void QuotationCredits::RequireCustomary(const std::string& shown, const Entry& entry, Faults& faults) {
    faults.Require(IsCredit(shown), entry, "a credit is shown in at most 36 characters");
    if (shown == proverb) return;
    const std::string name = shown.starts_with(attributed) ? shown.substr(attributed.size()) : shown;
    // Noted before the check; an unknown name does no harm here, since RequireEachUsed looks up
    // only names that have a row.
    usedNames.insert(name);
    faults.Require(names.contains(name), entry,
                   fmt::format("\"{}\" is neither \"Proverb\" nor a name of sayings/authors.txt, "
                               "alone or after \"Attributed to\"",
                               shown));
}

void QuotationCredits::RequireEachUsed(Faults& faults) const {
    for (const auto& [source, entry] : rows)
        faults.Require(usedRows.contains(source), entry, "no chosen quotation has this credit or hash");
    for (const auto& [name, entry] : names)
        faults.Require(usedNames.contains(name), entry, "no shown quotation credits this name");
}

}  // namespace puzzlegen

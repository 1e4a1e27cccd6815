// How a quotation's credit is shown. sayings/credits.txt maps the credit as the fortunes package gives it, or
// one quotation's hash, to the credit shown; sayings/authors.txt lists the customary name of every author
// shown. A shown credit is one of those names, "Proverb", or "Attributed to" and one of them, so that a new
// quotation that arrives with a bare surname or a second spelling fails the check. A row of either file that
// no shown quotation uses is stale.
#pragma once

#include <map>
#include <set>
#include <string>

#include "puzzlegen/source.h"

namespace puzzlegen {

// At most this many characters, ASCII or the accented letters that the game's font draws.
bool IsCredit(std::string_view credit);

class QuotationCredits {
public:
    QuotationCredits(const std::string& content, Faults& faults);

    // The credit shown for the quotation of this hash, which the package credits so.
    std::string Shown(const std::string& hash, const std::string& credit);
    // Records a fault on the entry that chose the quotation unless its shown credit is customary.
    void RequireCustomary(const std::string& shown, const Entry& entry, Faults& faults);
    void RequireEachUsed(Faults& faults) const;

private:
    std::map<std::string, Entry> rows;
    std::map<std::string, Entry> names;
    std::set<std::string> usedRows;
    std::set<std::string> usedNames;
};

}  // namespace puzzlegen

/*
 * Reads the shop catalogue from text into a fixed table and answers questions about its packs.
 * Parse fills the rows and the counts per kind; Pack then finds a pack by kind and number, and Row
 * finds one by its place in the table. Both fall back to a shared empty pack, so the getters need
 * no check of their own. Coin and token amounts are worked out at the time of asking, from the
 * sale and offer settings in PlayerProgress.
 */
#include "progress/exchange.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "data/data.h"
#include "data/number_range.h"
#include "data/text_utils.h"
#include "engine/log.h"
#include "engine/text.h"
#include "progress/currency.h"
#include "progress/offers.h"
#include "progress/remote_config.h"

namespace {

// The order is that of the fields in a row of the data file, and ColumnCount is the fewest fields
// a row may have. A new column must therefore be added at the place it has in the file.
enum Column {
    Marker,
    Kind,
    PriceTier,
    Currency,
    ItemId,
    BaseAmount,
    ExtraFree,
    Name,
    SecondName,
    ColumnCount
};

constexpr std::string_view rowMarker = "#";
// What a pack gives before any bonus.
constexpr NumberCell numbers[] = {
    {rowMarker, BaseAmount, Ranges::amount},
    {rowMarker, ExtraFree, Ranges::amount},
};

Exchange catalogue;
const Exchange::exchangeData missingPack;

// A row with an unknown kind is still stored and counted in numItems, but it is in none of the
// three counts per kind.
Exchange::exchangeType KindNamed(std::string_view name) {
    if (name == "Buy_Coins") return Exchange::Buy_Coins;
    if (name == "Buy_Tokens") return Exchange::Buy_Tokens;
    if (name == "Buy_Special") return Exchange::Buy_Special;
    return Exchange::No_Type;
}

using Fields = std::vector<std::string_view>;

// Read as 0 when it cannot be used.
int Number(const Fields& fields, Column column) {
    return CellNumber("Shop catalogue", numbers, rowMarker, fields, column).value_or(0);
}

// Indexes the fields without a check, so the caller must first make sure that there are at least
// ColumnCount of them.
Exchange::exchangeData ReadRow(const Fields& fields) {
    return {.type = KindNamed(fields[Kind]),
            .pricetier = std::string(fields[PriceTier]),
            .currency = std::string(fields[Currency]),
            .itemID = std::string(fields[ItemId]),
            .baseamount = Number(fields, BaseAmount),
            .extrafree = Number(fields, ExtraFree),
            .name = std::string(fields[Name]),
            .name2 = std::string(fields[SecondName])};
}

// Held to the currency limit, so that no pack and bonus, however large, can wrap.
int AmountWithBonus(const Exchange::exchangeData& pack, int percentage) {
    const std::int64_t limit = PlayerProgress::CurrencyLimit;
    // A base of 100 with 20 extra and a bonus of 50 gives 120 + 120 * 50 / 100 = 180. The division
    // drops fractions: 15 with a bonus of 10 gives 16. Clamping before the multiplication keeps
    // the product within 64 bits for any int percentage.
    const std::int64_t amount = std::clamp(std::int64_t{pack.baseamount} + pack.extrafree, -limit, limit);
    return static_cast<int>(std::clamp(amount + amount * percentage / 100, -limit, limit));
}

}  // namespace

Exchange* const Exchange::m_component = &catalogue;

void Exchange::setupExchange() {
    Parse(Data::GetRequiredText(PlayerProgress::UltraStore ? "ZEVK_Exchange_B" : "ZEVK_Exchange"));
}

// Overwrites the table in place, so references got earlier from Pack or Row show the new contents
// afterwards.
void Exchange::Parse(std::string_view text) {
    *this = {};
    for (const std::string_view line : TextUtils::Lines(text, TextUtils::LineFilter::Requiring(rowMarker))) {
        const Fields fields = TextUtils::Fields(line);
        if (fields.size() < ColumnCount) {
            engine::LogError("Shop catalogue: skipped a row with too few fields: {}", line);
        } else if (numItems == std::ssize(exchangedata)) {
            engine::LogError("Shop catalogue: skipped a row beyond the first {}: {}", numItems, line);
        } else {
            exchangedata[numItems++] = ReadRow(fields);
        }
    }
    // The counts run over the whole array; the unused slots are No_Type and so add nothing.
    numCoinItems = std::ranges::count(exchangedata, Buy_Coins, &exchangeData::type);
    numTokenItems = std::ranges::count(exchangedata, Buy_Tokens, &exchangeData::type);
    numSpecialItems = std::ranges::count(exchangedata, Buy_Special, &exchangeData::type);
}

std::optional<std::string> Exchange::FirstProblem(std::string_view text) {
    return FirstCellProblem(text, numbers);
}

const Exchange::exchangeData& Exchange::Pack(exchangeType type, int n) const {
    int seen = 0;
    for (const exchangeData& row : std::span(exchangedata).first(numItems)) {
        // The type test comes first, so seen advances only on rows of the wanted kind. With rows
        // coins, tokens, coins, coin pack 1 is the third row. A negative number matches no row.
        if (row.type == type && seen++ == n) return row;
    }
    return missingPack;
}

const Exchange::exchangeData& Exchange::Row(int row) const {
    return row >= 0 && row < numItems ? exchangedata[row] : missingPack;
}

std::string Exchange::ItemName(exchangeType type, int n, int line) const {
    if (line == 0) return Pack(type, n).name;
    return line == 1 ? Pack(type, n).name2 : "";
}

int Exchange::IntegerPriceTier(exchangeType type, int n) const {
    constexpr std::size_t prefixLength = std::string_view("TIER").size();
    const std::string_view tier = Pack(type, n).pricetier;
    // "TIER12" gives 12. The min keeps substr from throwing when the text is shorter than the
    // prefix.
    return engine::ParseInt(tier.substr(std::min(prefixLength, tier.size()))).value_or(1);
}

int Exchange::GetCoinsForItemNumber(int n) const {
    return AmountWithBonus(Pack(Buy_Coins, n), GetCoinsBonusPercentage());
}

int Exchange::GetTokensForItemNumber(int n) const {
    return AmountWithBonus(Pack(Buy_Tokens, n), GetTokensBonusPercentage());
}

bool Exchange::AreCoinsOnSale() {
    return PlayerProgress::CoinsOnSale;
}

bool Exchange::AreTokensOnSale() {
    return PlayerProgress::TokensOnSale;
}

bool Exchange::AreCoinsOnSpecialOffer() {
    return PlayerProgress::CoinsOnSpecialOffer == 1;
}

bool Exchange::AreTokensOnSpecialOffer() {
    return PlayerProgress::TokensOnSpecialOffer == 1;
}

int Exchange::GetCoinsBonusPercentage() {
    // A sale and an offer running together do not add up: the percentage is applied once.
    return AreCoinsOnSale() || AreCoinsOnSpecialOffer() ? PlayerProgress::CoinsExtraPercentage : 0;
}

int Exchange::GetTokensBonusPercentage() {
    return AreTokensOnSale() || AreTokensOnSpecialOffer() ? PlayerProgress::TokensExtraPercentage : 0;
}

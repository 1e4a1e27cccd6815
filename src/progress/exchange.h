// The shop catalogue: the packs of coins, tokens and specials on the store pages.
//
// A pack number counts from 0 over the rows of one kind, in file order. A pack that does not exist has empty
// names, price tier 1 and amounts of 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Exchange {
public:
    enum exchangeType { No_Type, Buy_Coins, Buy_Tokens, Buy_Special };

    struct exchangeData {
        exchangeType type = No_Type;
        std::string pricetier = "TIER1";
        std::string currency;
        std::string itemID;
        int baseamount = 0;
        int extrafree = 0;
        // Message keys of the two display lines.
        std::string name;
        std::string name2;
    };

    // The one catalogue. It exists for the whole run, empty until setupExchange.
    static Exchange* const m_component;

    std::array<exchangeData, 20> exchangedata{};
    int numItems = 0;
    int numCoinItems = 0;
    int numTokenItems = 0;
    int numSpecialItems = 0;

    // Loads the data file that PlayerProgress::UltraStore chooses.
    void setupExchange();
    // Replaces the catalogue. Short rows, and rows past the twentieth, are logged and skipped. An amount
    // outside its range is logged and held to it.
    void Parse(std::string_view text);
    // For a downloaded catalogue: its first amount that is no whole number within its range.
    static std::optional<std::string> FirstProblem(std::string_view text);

    const exchangeData& Pack(exchangeType type, int n) const;
    // Line 0 or 1; any other line is empty.
    std::string ItemName(exchangeType type, int n, int line) const;
    // The number after "TIER", or 1 when it cannot be read.
    int IntegerPriceTier(exchangeType type, int n) const;

    // What a pack gives now: its base and extra amounts, plus the bonus of a running sale or offer.
    int GetCoinsForItemNumber(int n) const;
    int GetTokensForItemNumber(int n) const;

    static bool AreCoinsOnSale();
    static bool AreTokensOnSale();
    static bool AreCoinsOnSpecialOffer();
    static bool AreTokensOnSpecialOffer();
    // 0 unless a sale or an offer is running.
    static int GetCoinsBonusPercentage();
    static int GetTokensBonusPercentage();

    int HowManyItems() const { return numItems; }
    int HowManyCoinsItems() const { return numCoinItems; }
    int HowManyTokensItems() const { return numTokenItems; }
    int HowManySpecialItems() const { return numSpecialItems; }

    std::string GetItemNameForCoinNumber(int n, int line) const { return ItemName(Buy_Coins, n, line); }
    std::string GetItemNameForTokenNumber(int n, int line) const { return ItemName(Buy_Tokens, n, line); }
    std::string GetItemNameForSpecialNumber(int n, int line) const { return ItemName(Buy_Special, n, line); }

    std::string GetPriceTierForCoinsPackNumber(int n) const { return Pack(Buy_Coins, n).pricetier; }
    std::string GetPriceTierForTokensPackNumber(int n) const { return Pack(Buy_Tokens, n).pricetier; }
    std::string GetPriceTierForSpecialsPackNumber(int n) const { return Pack(Buy_Special, n).pricetier; }
    int GetIntegerPriceTierForCoinsPackNumber(int n) const { return IntegerPriceTier(Buy_Coins, n); }
    int GetIntegerPriceTierForTokensPackNumber(int n) const { return IntegerPriceTier(Buy_Tokens, n); }
    int GetIntegerPriceTierForSpecialsPackNumber(int n) const { return IntegerPriceTier(Buy_Special, n); }

    int GetBaseAmountForCoinsPackNumber(int n) const { return Pack(Buy_Coins, n).baseamount; }
    int GetBaseAmountForTokensPackNumber(int n) const { return Pack(Buy_Tokens, n).baseamount; }
    int GetBaseAmountForSpecialNumber(int n) const { return Pack(Buy_Special, n).baseamount; }
    int GetExtraFreeForCoinsPackNumber(int n) const { return Pack(Buy_Coins, n).extrafree; }
    int GetExtraFreeForTokensPackNumber(int n) const { return Pack(Buy_Tokens, n).extrafree; }

    // By row, over all kinds.
    exchangeType GetItemType(int row) const { return Row(row).type; }
    int GetItemBaseAmount(int row) const { return Row(row).baseamount; }
    int GetItemExtraFreeAmount(int row) const { return Row(row).extrafree; }
    std::string GetItemPriceTier(int row) const { return Row(row).pricetier; }

private:
    const exchangeData& Row(int row) const;
};

// What differs between the store's coin half and its token half.
#pragma once

#include <optional>
#include <string_view>

#include "popups/store/store.h"
#include "progress/exchange.h"

namespace Popup {

struct Shelf {
    Exchange::exchangeType type = Exchange::No_Type;
    // The key of the word for coins or tokens.
    std::string_view unit;
    int firstBox = 0;
    int boxCount = 0;
    const int* packCount = nullptr;
    bool (*onSale)() = nullptr;
    bool (*onSpecialOffer)() = nullptr;
    // With its extra, and with the bonus of a running sale or offer.
    int (Exchange::*fullAmount)(int pack) const = nullptr;

    int Tier(int pack) const { return Exchange::m_component->IntegerPriceTier(type, pack); }
    int FullAmount(int pack) const { return (Exchange::m_component->*fullAmount)(pack); }

    // A special offer outranks a sale.
    std::optional<Promotion> RunningPromotion() const {
        if (onSpecialOffer()) return Promotion::SpecialOffer;
        return onSale() ? std::optional(Promotion::Sale) : std::nullopt;
    }
};

inline Shelf CoinShelf() {
    return {Exchange::Buy_Coins,
            "coinsMess",
            0,
            3,
            &Exchange::m_component->numCoinItems,
            Exchange::AreCoinsOnSale,
            Exchange::AreCoinsOnSpecialOffer,
            &Exchange::GetCoinsForItemNumber};
}

inline Shelf TokenShelf() {
    return {Exchange::Buy_Tokens,
            "tokensMess",
            3,
            4,
            &Exchange::m_component->numTokenItems,
            Exchange::AreTokensOnSale,
            Exchange::AreTokensOnSpecialOffer,
            &Exchange::GetTokensForItemNumber};
}

}  // namespace Popup

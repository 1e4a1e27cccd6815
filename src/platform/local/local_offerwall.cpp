/*
 * Plays an offerwall service whose answers follow the settings and whose state lives in the saved
 * keys. A placement must get content from a request before it can show; showing opens the page,
 * and the page's callbacks pay tokens into the balance that GetCurrencyBalance and SpendCurrency
 * read. Results reach the game through the wall's events, not through return values.
 */
#include "platform/local/local_offerwall.h"

#include <array>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

namespace prefs = engine::prefs;

constexpr const char* ServiceName = "offerwall";
constexpr const char* PlacementWithContent = "offerwall";
constexpr const char* Currency = "Tokens";
constexpr const char* Refusal = "The request failed";
constexpr const char* BalanceKey = "LocalOfferwall.Balance";
// An offer is known by its index here, which also forms its saved key, so reordering the amounts
// changes what a taken mark refers to.
constexpr std::array OfferTokens{1, 1, 2};

// Holds the day on which the offer was last taken.
std::string TakenKey(std::size_t offer) {
    return fmt::format("LocalOfferwall.Taken{}", offer);
}

// Each day moves on by as many tips as there are offers, and wraps round. With 10 tips, day 4
// starts at 4 * 3 = 12 and shows tips 2, 3 and 4; day 5 shows 5, 6 and 7. At least one tip is
// needed, as their number is the divisor.
std::vector<OfferwallPage::Offer> OffersOf(int day) {
    const std::vector<Tip> tips = LoadTips();
    std::vector<OfferwallPage::Offer> offers;
    for (std::size_t offer = 0; offer < OfferTokens.size(); ++offer) {
        offers.push_back(
            {.tip = tips[(static_cast<std::size_t>(day) * OfferTokens.size() + offer) % tips.size()],
             .tokens = OfferTokens[offer],
             .taken = prefs::GetInt(TakenKey(offer)) == day});
    }
    return offers;
}

}  // namespace

// Holds the wall by reference, so the wall must outlive its placements. Must itself be owned by a
// shared_ptr, because both methods below call shared_from_this.
class LocalOfferwall::LocalPlacement : public OfferwallPlacement,
                                       public std::enable_shared_from_this<LocalPlacement> {
public:
    LocalPlacement(LocalOfferwall& offerwall, std::string placementName)
        : wall(offerwall), name(std::move(placementName)) {}

    const std::string& Name() const override { return name; }
    bool IsContentAvailable() const override { return hasContent; }
    bool IsContentReady() const override { return hasContent; }

    void RequestContent() override {
        // `alive` keeps the placement in being until the answer comes, even if the game has let go
        // of it.
        Answer(ServiceName, "request", [this, alive = shared_from_this()](Outcome outcome) {
            // A failed request leaves earlier content available.
            if (outcome == Outcome::Fail) return wall.requestFailure.Raise(this, Refusal);
            // A request without fill, or for another placement, still succeeds; it only has no
            // content, and contentReady stays unraised.
            hasContent = outcome == Outcome::Normal && name == PlacementWithContent;
            wall.requestSuccess.Raise(this);
            if (hasContent) wall.contentReady.Raise(this);
        });
    }

    void ShowContent() override {
        // Showing uses the content up, so a second call does nothing until another request brings
        // more.
        if (!std::exchange(hasContent, false)) return;
        Later([this, self = shared_from_this()] { wall.OpenPage(self); });
    }

private:
    LocalOfferwall& wall;
    std::string name;
    bool hasContent = false;
};

void LocalOfferwall::Connect(const std::string&) {
    Answer(ServiceName, "connect", [this](Outcome outcome) {
        // Follows the latest answer, so a failed attempt to connect again clears an earlier
        // success.
        connected = outcome == Outcome::Normal;
        if (!connected) return connectFailure.Raise(-1, Refusal);
        connectSuccess.Raise();
    });
}

std::shared_ptr<OfferwallPlacement> LocalOfferwall::CreatePlacement(const std::string& name) {
    if (OutcomeOf(ServiceName, "placement") != Outcome::Normal) return nullptr;
    return std::make_shared<LocalPlacement>(*this, name);
}

void LocalOfferwall::OpenPage(const std::shared_ptr<OfferwallPlacement>& placement) {
    // Fixed while the page is open: an offer taken after midnight is marked for the day whose
    // offers are on show.
    const int today = engine::Now().serialDay();
    const auto onTake = [this, placement, today](int index) {
        const auto offer = static_cast<std::size_t>(index);
        prefs::SetInt(TakenKey(offer), today);
        prefs::SetInt(BalanceKey, prefs::GetInt(BalanceKey) + OfferTokens[offer]);
        click.Raise(placement.get());
        currencyEarned.Raise(Currency, OfferTokens[offer]);
    };
    page = std::make_unique<OfferwallPage>(OffersOf(today), onTake, [this, placement] {
        page.reset();
        contentDismiss.Raise(placement.get());
    });
    contentShow.Raise(placement.get());
}

void LocalOfferwall::GetCurrencyBalance() {
    Answer(ServiceName, "balance", [this](Outcome outcome) {
        if (outcome != Outcome::Normal) return balanceFailure.Raise(Refusal);
        balanceResponse.Raise(Currency, prefs::GetInt(BalanceKey));
    });
}

void LocalOfferwall::SpendCurrency(int amount) {
    Answer(ServiceName, "spend", [this, amount](Outcome outcome) {
        // Read when the answer comes, not when the call is made, so of two spends in a row the
        // second is checked against what the first left.
        const int balance = prefs::GetInt(BalanceKey);
        // A negative amount would add tokens. With a balance of 5, spending 3 leaves 2, while
        // spending 6 is refused and changes nothing.
        if (outcome != Outcome::Normal || amount < 0 || amount > balance) return spendFailure.Raise(Refusal);
        prefs::SetInt(BalanceKey, balance - amount);
        spendResponse.Raise(Currency, balance - amount);
    });
}

void LocalOfferwall::ActionComplete(const std::string& actionId) {
    engine::LogInfo("The offerwall action \"{}\" is complete", actionId);
}

void LocalOfferwall::SetUserId(const std::string&) {
    Later([this] { userIdSet.Raise(); });
}

}  // namespace platform

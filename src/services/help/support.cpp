/*
 * Takes gift texts from support attachments, queues and saves them, and hands them to the popup
 * listener one at a time. A text is parsed once into a Reading when it arrives, or on the worker
 * when the saved list is loaded; what is saved is only the raw text and the claimed flag. Update
 * offers the front gift, which stays at the front until GiftPaid removes it or it proves
 * unreadable or already given. Code that adds to or saves `waiting` calls FinishLoading first, so
 * that the worker's list cannot replace newer gifts.
 */
#include "services/help/support.h"

#include <algorithm>
#include <cmath>

#include "engine/bounds.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "progress/currency.h"
#include "services/help/hsx.h"
#include "services/help/hsx_attachment.h"
#include "support/json_helper.h"

namespace {

struct Modifications {
    std::string RecordID;
    int addCoins = 0;
    int addTokens = 0;
    bool disableAds = false;
};

// Read apart from the rest, so that a bad list of packs does not cost the player the coins.
struct GiftedPacks {
    std::vector<std::string> names;
};

// A gift pays what it says, up to the currency limit, and a negative amount pays nothing. A number that is
// not whole makes the gift unreadable.
void ReadAmount(const engine::Json& json, const char* key, int& amount) {
    double value = 0;
    engine::ReadMember(json, key, value);
    if (value != std::trunc(value)) throw std::invalid_argument(fmt::format("{} is not a whole number", key));
    // Clamped while still a double, because casting a double beyond the range of int is undefined.
    // So -3 becomes 0 and 1e300, which counts as whole, becomes the limit, while 2.5 has already
    // thrown.
    amount = static_cast<int>(std::clamp<double>(value, 0, PlayerProgress::CurrencyLimit));
}

void from_json(const engine::Json& json, Modifications& gift) {
    engine::ReadMember(json, "RecordID", gift.RecordID);
    ReadAmount(json, "addCoins", gift.addCoins);
    ReadAmount(json, "addTokens", gift.addTokens);
    engine::ReadMember(json, "disableAds", gift.disableAds);
}

void from_json(const engine::Json& json, GiftedPacks& packs) {
    std::vector<engine::Json> names;
    engine::ReadMember(json, "completePacks", names);
    // The minimum keeps a short list from being padded: 35 names are cut to 30, 2 names stay 2.
    names.resize(std::min(names.size(), PCHSGift::MaxPacks));
    // A null name still takes up a place, so the names after it keep their slots: in ["A", null,
    // "B"] "B" stays at position 2. A name of another type throws, which fails the packs alone.
    for (const engine::Json& name : names)
        packs.names.push_back(name.is_null() ? "" : name.get<std::string>());
}

// Hands the exception back instead of logging it, since the text may be read long before its gift
// is offered. `failure` is left untouched when the read succeeds.
template <typename T>
std::optional<T> ReadOrKeep(const std::string& json, std::exception_ptr& failure) {
    try {
        return JsonHelper::detail::Read<T, engine::Json>(json);
    } catch (const std::exception&) {
        failure = std::current_exception();
        return std::nullopt;
    }
}

// A gift's text is what its file on the server says, which the game does not write.
void Warn(const std::exception_ptr& failure, std::string_view what) {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        engine::LogWarning("{}: {}", what, exception.what());
    }
}

// A gift's text is valid JSON, which saving escapes to at most twice its length: the whole list stays within
// what a saved document may hold.
constexpr std::size_t kSavedGiftOverhead = 64;
// Each saved entry takes at most twice the gift bound plus 64 bytes for its keys and flag. Raising
// MaxWaiting or the gift bound too far stops the build here, rather than producing a list that
// cannot be read back.
static_assert(Support::MaxWaiting * (2 * engine::BoundOf(engine::Outside::Gift).bytes + kSavedGiftOverhead) <=
              engine::JsonLimits{}.bytes);

}  // namespace

// Any thread.
Support::Reading Support::Read(const std::string& json) {
    Reading reading;
    // The text is parsed twice, once for each type, so each part fails by itself. Only locals are
    // touched, which lets the worker call this.
    if (const auto amounts = ReadOrKeep<Modifications>(json, reading.amountsFailure)) {
        reading.gift = PCHSGift{.addCoins = amounts->addCoins,
                                .addTokens = amounts->addTokens,
                                .disableAds = amounts->disableAds};
        reading.recordId = amounts->RecordID;
    }
    if (const auto packs = ReadOrKeep<GiftedPacks>(json, reading.packsFailure)) reading.packs = packs->names;
    return reading;
}

void Support::OnCreate() {
    Module::OnCreate();
    if (!engine::prefs::HasKey(WaitingGiftsKey)) return;
    // The text is fetched from the preferences here, before the worker starts, and the worker
    // captures no `this`: it shares nothing with the component but its result.
    loading =
        std::make_unique<engine::Background<WaitingList>>([text = engine::prefs::GetString(WaitingGiftsKey)] {
            WaitingList list;
            try {
                for (const engine::Json& gift : engine::ParseJson(text)) {
                    std::string json = gift.at("json").get<std::string>();
                    const bool claimed = gift.at("claimed").get<bool>();
                    // Read keeps a gift's own failure inside the Reading, so one bad gift does not
                    // fail the list. A missing "json" or "claimed" does, as at() throws.
                    auto read = std::make_shared<const Reading>(Read(json));
                    list.gifts.push_back(
                        {.json = std::move(json), .claimed = claimed, .read = std::move(read)});
                }
            } catch (const std::exception& failure) {
                // All or nothing: the gifts read before the failure are dropped too, and the
                // stored text remains the only copy.
                list.gifts.clear();
                list.failure = failure.what();
            }
            return list;
        });
}

void Support::FinishLoading() {
    if (!loading) return;
    // `loading` becomes null before the result is taken, so later calls return at once.
    WaitingList list = std::exchange(loading, nullptr)->Take();
    waiting = std::move(list.gifts);
    if (!list.failure) return;
    engine::LogWarning("The waiting gifts cannot be read, and are kept as they are: {}", *list.failure);
    unreadable = true;
}

bool Support::HasRoomForGift() {
    FinishLoading();
    return !unreadable && waiting.size() < MaxWaiting;
}

void Support::SaveWaitingGifts() {
    FinishLoading();
    if (unreadable) return;
    engine::Json list;
    for (const WaitingGift& gift : waiting) list.push_back({{"json", gift.json}, {"claimed", gift.claimed}});
    // With no key left, the next OnCreate starts no worker.
    if (waiting.empty()) {
        engine::prefs::DeleteKey(WaitingGiftsKey);
    } else {
        engine::prefs::SetString(WaitingGiftsKey, engine::WriteJson(list));
    }
    engine::prefs::Flush();
}

void Support::Start() {
    StartRoutine(SubscribeNextFrame());
}

engine::Routine Support::SubscribeNextFrame() {
    co_await engine::NextFrame();
    subscriptions.Add(HSXAttachment::OnAttachmentEvent, [this](const auto& attachment) {
        if (attachment.success) HS_OnClickedJsonAttachmentEvent(attachment.json, 1);
    });
}

void Support::HS_OnClickedJsonAttachmentEvent(const std::string& json, int clickCount) {
    if (clickCount > 1) return;
    // The room is tested first because that also finishes loading, so the new gift goes behind the
    // saved ones. The size test upholds what the static_assert above counts on.
    if (!HasRoomForGift() || json.size() > engine::BoundOf(engine::Outside::Gift).bytes) {
        engine::LogWarning("A gift is refused: {} are waiting already, or it is over the bound of a gift",
                           waiting.size());
        return;
    }
    waiting.push_back({.json = json, .read = std::make_shared<const Reading>(Read(json))});
    SaveWaitingGifts();
}

void Support::Update() {
    // Asks isDone first, so that a frame never waits for the worker here.
    if (loading && loading->isDone()) FinishLoading();
    if (loading || waiting.empty() || !listener.showGift || !listener.isShowingGift) return;
    const bool inSupportScreens = HSX::Instance && HSX::Instance->IsSessionActive;
    // A gift popup that closed without paying leaves its gift at the front, so this offers it
    // again.
    if (!inSupportScreens && !listener.isShowingGift()) OfferFirstGift();
}

void Support::OfferFirstGift() {
    WaitingGift& gift = waiting.front();
    const Reading& reading = *gift.read;
    Warn(reading.amountsFailure, "A gift cannot be read, so it is not given");
    // Removing the gift leaves `gift` and `reading` dangling, so this function returns along with
    // the removal.
    if (!reading.gift) return RemoveFirstGift();
    if (!gift.claimed) {
        // The test is made once for each gift. If the game stops after the claim is saved but
        // before the payment, the next run finds `claimed` true, skips the test and shows the gift
        // again; testing again would take it for a repeat and drop it.
        if (!reading.recordId.empty() && PlayerProgress::CheckGiftID(reading.recordId))
            return RemoveFirstGift();
        gift.claimed = true;
        SaveWaitingGifts();
    }
    Warn(reading.packsFailure, "The packs of a gift cannot be read, so it gives none");
    // Set before the listener is called, so that a payment made within that call is counted too.
    offered = true;
    // A copy, which stays valid if the gift is removed while the listener runs.
    PCHSGift shown = *reading.gift;
    shown.completePacks = reading.packs;
    listener.showGift(shown);
}

void Support::GiftPaid() {
    // RemoveFirstGift clears `offered`, so a second call for the same popup does not remove the
    // next gift.
    if (Instance && Instance->offered) Instance->RemoveFirstGift();
}

void Support::RemoveFirstGift() {
    waiting.erase(waiting.begin());
    offered = false;
    SaveWaitingGifts();
}

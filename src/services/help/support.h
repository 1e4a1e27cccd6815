// Gifts from support staff. They wait, in order and across restarts, until the support screens have closed,
// and go to the popups one at a time. A gift with a "RecordID" is given once for each player. A gift once
// taken is never dropped: at most MaxWaiting wait, each within the bound of a gift file, so that the saved
// list can always be read back, and while it cannot be no gift is taken. The saved list is read on a worker
// thread while the frames go on; gifts are offered once it has been read.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/background.h"
#include "engine/subscriptions.h"
#include "services/module.h"

struct PCHSGift {
    static constexpr std::size_t MaxPacks = 30;

    // Both amounts lie between 0 and the currency limit.
    int addCoins = 0;
    int addTokens = 0;
    bool disableAds = false;
    // At most MaxPacks names. Position k fills gift slot k; an empty name leaves its slot free.
    std::vector<std::string> completePacks;
};

class Support : public services::Module<Support> {
public:
    static constexpr const char* WaitingGiftsKey = "Support.WaitingGifts";
    static constexpr std::size_t MaxWaiting = 32;

    // Installed by the popups once the player's progress is loaded. Gifts wait until then.
    struct Listener {
        // Fills the popup's gift fields, dismisses the popup that is up and queues the gift popup.
        std::function<void(const PCHSGift&)> showGift;
        // The gift popup is queued or up.
        std::function<bool()> isShowingGift;
    };
    static inline Listener listener;

    // The gift popup must call this as it pays. A gift that was shown and not paid is shown again.
    static void GiftPaid();

    // Whether another gift can be taken now.
    bool HasRoomForGift();
    // Adds a gift, given as JSON, to those waiting. Only the first click on an attachment counts. A gift that
    // finds no room is refused with a warning.
    void HS_OnClickedJsonAttachmentEvent(const std::string& json, int clickCount);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    // What a gift's text says, or why it cannot be read.
    struct Reading {
        // With the packs still empty; none when the amounts cannot be read.
        std::optional<PCHSGift> gift;
        std::string recordId;
        std::vector<std::string> packs;
        // Warned of when the gift is offered.
        std::exception_ptr amountsFailure;
        std::exception_ptr packsFailure;
    };
    struct WaitingGift {
        std::string json;
        // Its record id has been entered in the player's progress, and must not be tested again.
        bool claimed = false;
        std::shared_ptr<const Reading> read;
    };
    struct WaitingList {
        std::vector<WaitingGift> gifts;
        // Why the list could not be read.
        std::optional<std::string> failure;
    };

    static Reading Read(const std::string& json);
    engine::Routine SubscribeNextFrame();
    // Takes the list that the worker read, waiting for it if need be.
    void FinishLoading();
    void OfferFirstGift();
    void RemoveFirstGift();
    void SaveWaitingGifts();

    std::unique_ptr<engine::Background<WaitingList>> loading;
    std::vector<WaitingGift> waiting;
    // The saved list could not be read, so it is kept as it is and nothing is saved over it.
    bool unreadable = false;
    bool offered = false;
    engine::Subscriptions subscriptions;
};

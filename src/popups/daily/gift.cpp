/*
 * Receives a gift from support, pays it out and shows the player what came. ListenForGifts hands
 * Support two callbacks, and QueueGift copies the gift into shared popup fields and queues the
 * page. PayGift then credits coins, tokens and advert removal, has ProcessGiftedPacks handle the
 * named packs, and reports with GiftPaid. Open only draws from those fields, where
 * showinggiftbuttonneeded decides between the X and a button to the main menu.
 */
#include <fmt/format.h>

#include <algorithm>

#include "data/packs.h"
#include "game/example.h"
#include "game/music.h"
#include "game/tutorials.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/offers.h"
#include "progress/pack_completion.h"
#include "progress/saving.h"
#include "services/help/support.h"

namespace Popup {
namespace {

struct GiftFamily {
    std::string_view name;
    PackFamily family;
};

// "Tower4" is the fourth tower pack.
constexpr GiftFamily kGiftFamilies[] = {
    {"Raruriz", PackFamily::Raruriz},     {"NewDiamond", PackFamily::DailyDiamond},
    {"Tower", PackFamily::Tower},         {"Codeword", PackFamily::Codewords},
    {"Wordslide", PackFamily::WordSlide}, {"Quotefall", PackFamily::Quotefalls},
    {"Cryptic", PackFamily::Cryptic},
};

// Slots count from 0 and names from 1, so Tower4 matches at slot 3 and gives first + 3; a family's
// packs must therefore be consecutive. The match is exact: Tower04, or a number above packCount,
// gives NONE.
Packs PackNamed(const std::string& name) {
    for (const GiftFamily& gift : kGiftFamilies) {
        const PackFamilyInfo& family = FamilyInfo(gift.family);
        for (int slot = 0; slot < family.packCount; ++slot)
            if (name == fmt::format("{}{}", gift.name, slot + 1)) return family.first + slot;
    }
    return Packs::NONE;
}

// The fields hold one gift, so a second one queued before payment replaces the first.
// IsShowingGift lets the caller find that out beforehand.
void QueueGift(const PCHSGift& gift) {
    popup.giftedcoins = gift.addCoins;
    popup.giftedtokens = gift.addTokens;
    popup.disableAds = gift.disableAds;
    // Cleared first, so a shorter list leaves no names of an earlier gift behind. Names beyond the
    // room in completedPacks are dropped.
    ZeroCompleteAndOpenPacks();
    std::copy_n(gift.completePacks.begin(), std::min(gift.completePacks.size(), popup.completedPacks.size()),
                popup.completedPacks.begin());

    // A page without an X may still owe the player something, so the gift waits behind it.
    const bool waiting = popup.doingPopup && popup.popupStatus == popupstatus::WAITING_FOR_INPUT;
    if (waiting && popup.xButton->touchable()) processXButtonPress();
    QueueAPopup(popupid::SHOWING_GIFT, false);
}

bool IsShowingGift() {
    return (popup.doingPopup && popup.popupID == popupid::SHOWING_GIFT) ||
           std::ranges::count(popup.popupQueue, popupid::SHOWING_GIFT) > 0;
}

void PayGift() {
    RootPage();
    // Ten of each at most, whatever the amount; the whole sum is credited in one call below.
    for (int i = 0; i < 10; ++i) {
        if (popup.giftedcoins > 0) Tutorials::GenerateACoin(0, 112, Tutorials::Currency::Coin);
        if (popup.giftedtokens > 0) Tutorials::GenerateACoin(0, 112, Tutorials::Currency::Token);
    }
    if (popup.giftedcoins > 0) PlayerProgress::GiveGiftCoins(popup.giftedcoins);
    if (popup.giftedtokens > 0) PlayerProgress::GiveTokens(popup.giftedtokens);
    if (popup.disableAds) {
        PlayerProgress::SetNoAdverts();
        PlayerProgress::ForcePrefsSave();
    }
    popup.showinggiftbuttonneeded = ProcessGiftedPacks();
    Support::GiftPaid();
}

void Open() {
    TurnOffEverything();
    ShowTitle("viprewardMess");
    ShowChest(StreakBoxOpen);
    Place(popup.TreasureChestPicture, {.x = 0, .y = -170});
    ShowText(popup.popuptext1, fmt::format("{} {}", popup.giftedcoins, Text("coinsMess")),
             {.y = 236, .scale = 0.7f, .colour = coinYellow});
    ShowText(popup.popuptext2, fmt::format("{} {}", popup.giftedtokens, Text("tokensMess")),
             {.y = 176, .scale = 0.7f, .colour = tokenGreen});
    if (popup.disableAds) ShowText(popup.popuptext3, Text("REMOVEADSMess"), {.y = 112});
    // Without named packs the page is finished here and keeps its X.
    if (!popup.showinggiftbuttonneeded) return;

    std::string packs = Text("progressupdatedMess");
    for (const std::string& name : popup.completedPacks)
        if (!name.empty()) packs += name + " ";
    ShowText(popup.popuptext4, packs, {.y = 66});
    ShrinkToHeight(popup.popuptext4, 110);
    ShowButton(0, "mainmenuMess", {.y = -390});
    Hide({popup.xButton});
}

void GoToStartMenu(int button) {
    if (button != 0) return;
    Music::Stop();
    Example::RequestScreen(Screen::START_MENU);
    PlayerProgress::AdvancePromoOrSocial();
    CloseAtOnce();
}

// The screen beneath may show a pack that the gift has just completed.
void BackKey() {
    // Open hides the X when it shows the button, so the key follows whichever is on show.
    if (popup.showinggiftbuttonneeded)
        processPopupButtonPress(0);
    else
        processXButtonPress();
}

}  // namespace

const Page giftPage{.start = PayGift, .open = Open, .button = GoToStartMenu, .backKey = BackKey};

void ListenForGifts() {
    Support::listener = {.showGift = QueueGift, .isShowingGift = IsShowingGift};
}

void ZeroCompleteAndOpenPacks() {
    popup.completedPacks.fill("");
}

bool ProcessGiftedPacks() {
    bool any = false;
    // A name that matches no pack still counts, and the page lists it with the others.
    for (const std::string& name : popup.completedPacks) {
        if (name.empty()) continue;
        if (const Packs pack = PackNamed(name); pack != Packs::NONE)
            PlayerProgress::SetCompleteAnimShown(pack);
        any = true;
    }
    // Loading is what completes every puzzle of a pack whose completion has been shown.
    PlayerProgress::SaveProgress();
    // The save has to come first, or the load would read progress without the packs just marked.
    PlayerProgress::LoadProgress();
    // Cleared after the load, so that values read back cannot restore them, and for a gift without
    // packs too.
    PlayerProgress::SpecialOffer1Available = 0;
    PlayerProgress::SpecialOffer3Available = 0;
    return any;
}

}  // namespace Popup

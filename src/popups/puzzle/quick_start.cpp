/*
 * Shows the quick start offer on a panel of its own in place of the usual popup box, and carries
 * out the player's choice. OpenPanel first settles the panel's height, which depends on whether an
 * advert fits, and places everything else from it. ShowOffer then picks between a free start,
 * coins alone, or coins beside a video. The three ways of taking it all end in GiveQuickStart,
 * which fills in the letters and lets the clock run.
 */
#include "ads/ads.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;

// Button places are measured from the panel, their parent, and so need no correction when it is
// raised.
constexpr float kOfferY = -106;
constexpr float kChoiceX = 120;
constexpr float kRaisedY = 150;
// A fat screen has less room above the medium rectangle, and the panel must leave the balance readable.
constexpr float kFatScreenRaisedY = 120;
constexpr Color kPriceColour{1, 0.5f, 0.2f};
// A richer player is not offered the video.
constexpr int kMostCoinsForVideo = 3000;

// Shared end of the free, coin and video routes; payment is left to the callers.
void GiveQuickStart() {
    Grid::InitiateQuickStart();
    Dismiss(Clock::Running);
}

void TakeForFree() {
    GiveQuickStart();
    progress::Setusedfreequickstartonthispuzzletype();
}

void TakeForCoins() {
    // Read once, so that the price checked is also the price spent.
    const int cost = progress::getcostperquickstart();
    if (progress::Coins < cost) {
        // HideBox took the background away, and the page about missing coins needs it again.
        popup.popupbackground->SetHidden(false);
        popup.fromquickstart = true;
        return PushPage(popupid::NOT_ENOUGH_COINS);
    }
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_QUICKPLAY_FOR_COINS);
    progress::SpendCoins(cost);
    GiveQuickStart();
}

// The video is only the price: the letters come at once, even when it is no longer to be had.
void TakeForVideo() {
    // The video counts as used only if it started, and OffersVideo then stops offering it.
    if (StartRewardedVideo(VideoFor::QuickStart)) {
        example.advertTime = 2;
        example.showingFAAFullscreenCompletedFlag = false;
        progress::usedquickstartadvert = 1;
    }
    GiveQuickStart();
}

// Makes room for the medium rectangle where it can show, and gives the panel's height.
float DealWithQuickStartMrecAndIAP() {
    // Without room for the advert the panel stays at height 0.
    if (!PlaceMREC()) return 0;
    ShowMREC();
    return ByScreen(kFatScreenRaisedY, kRaisedY, kRaisedY);
}

std::string_view ExplanationKey() {
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return "codewordquickstartMess";
        case PackFamily::WordSlide: return "wordslidequickstartMess";
        case PackFamily::Quotefalls: return "quotefallsquickstartMess";
        case PackFamily::SevenWords: return "sevenwordsquickstartMess";
        case PackFamily::Cryptograms: return "cryptogramsquickstartMess";
        default: return "revealfirsteveryMess";
    }
}

// Exactly 3000 coins still allows the video; 3001 does not. Availability is asked only once the
// balance has passed.
bool OffersVideo() {
    return progress::Coins <= kMostCoinsForVideo && Ads::instance->IsAVideoAdAvailable() &&
           progress::usedquickstartadvert != 1;
}

// Free comes before everything else, and the video is never offered alone. The texts are not
// children of the panel, so panelY is added to theirs: with the panel at 150 the single price
// stands at 24.
void ShowOffer(float panelY) {
    const std::string cost = CoinCost(progress::getcostperquickstart());
    const bool isFree = progress::AllowFreeQuickStart();
    if (isFree || !OffersVideo()) {
        Show(isFree ? popup.quickstartFreeButton : popup.quickstartCoinsCostButton);
        ShowText(popup.popuptext2, isFree ? Text("freeMess") : cost,
                 {.y = panelY - 126, .scale = 0.435f, .colour = kPriceColour});
        return;
    }
    Show(popup.quickstartCoinsCostSmallButton);
    Show(popup.quickstartor);
    Show(popup.quickstartAdvertSmallButton);
    ShowText(popup.popuptext2, cost,
             {.x = -kChoiceX, .y = panelY - 129, .scale = 0.35f, .colour = kPriceColour});
    ShowText(popup.popuptext3, Text("watchaddMess"),
             {.x = kChoiceX, .y = panelY - 129, .scale = 0.35f, .colour = kPriceColour});
}

void HideBox() {
    Hide({popup.popupbackground, popup.backButton, popup.xButton, popup.popupTitle});
}

void StartPanel() {
    HideBox();
    RootPage();
}

void OpenPanel() {
    // HideBox is repeated here as well as in StartPanel, because TakeForCoins can bring the
    // background back.
    TurnOffEverything();
    HideBox();
    // Must come first, since the panel and its texts are placed from this height: at 150 the title
    // stands at 226 and the explanation at 160.
    const float y = DealWithQuickStartMrecAndIAP();
    popup.quickstartpanel->SetHidden(false);
    popup.quickstartpanel->SetLocalPositionY(y);
    ShowText(popup.popuptext6, Text("quickstartMess"), {.y = y + 76, .colour = engine::kWhite});
    // A look holds a single scale, so unequal width and height are set after ShowText.
    popup.popuptext6->SetScale(0.7f, 0.65f);
    ShowText(popup.popuptext1, Text(ExplanationKey()), {.y = y + 10, .scale = 0.435f, .width = 540});
    ShowOffer(y);
    Show(popup.quickstartNoThanks);
}

}  // namespace

void BuildQuickStart() {
    // The panel has to exist before the builder below can put the other controls under it.
    popup.quickstartpanel = Ui().Picture({.id = "quickstartpanel", .frame = "Booster Panel.png"});
    const Nui::Builder ui = Ui().Under(popup.quickstartpanel);
    // Gives the buttons their common fade. Both coin buttons run TakeForCoins; they differ in size
    // and place, for use alone or beside the video.
    const auto button = [&](std::string_view id, Vec2 at, std::string_view frame, void (*onTap)()) {
        return ui.Button(
            {.id = id, .at = at, .frame = frame, .downColour = Nui::kFadedWhite, .onTap = onTap});
    };
    popup.quickstartFreeButton =
        button("quickstartFreeButton", {0, kOfferY}, "Booster Button Big Free.png", TakeForFree);
    popup.quickstartCoinsCostButton =
        button("quickstartCoinsCostButton", {0, kOfferY}, "Booster Button Big Coin.png", TakeForCoins);
    popup.quickstartCoinsCostSmallButton = button("quickstartCoinsCostSmallButton", {-kChoiceX, kOfferY},
                                                  "Booster Button Small Coin.png", TakeForCoins);
    popup.quickstartAdvertSmallButton = button("quickstartAdvertSmallButton", {kChoiceX, kOfferY},
                                               "Booster Button Small Advert.png", TakeForVideo);
    popup.quickstartor = ui.Picture({.id = "quickstartor", .at = {0, -126}, .frame = "Booster Or.png"});
    popup.quickstartNoThanks =
        button("quickstartNoThanks", {0, -206}, "Booster Button No Thanks.png", CloseAndRunClock);
}

// The buttons and the "or" picture hang under the panel, so they are not listed here.
void ResetQuickStart() {
    Hide({popup.quickstartpanel});
}

// Closing is answered with StayOpen, so declining goes through the No Thanks button.
const Page quickStartPage{.start = StartPanel, .open = OpenPanel, .close = StayOpen};

}  // namespace Popup

// Asks whether the player likes the game. Either answer is final, and the page cannot be closed without one.
#include "game/android_review.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/settings.h"

namespace Popup {
namespace {

// The values travel as button numbers from the thumbs through processPopupButtonPress to Press, so
// 0 is up and 1 is down.
enum Answer { ThumbsUp, ThumbsDown };

constexpr Color kInk{0, 0, 1};

void StartPrompt() {
    Hide({popup.popupbackground, popup.xButton});
    RootPage();
}

void Open() {
    TurnOffEverything();
    // Takes the X away here as well as in StartPrompt, so that opening the page again cannot leave
    // it on show.
    Hide({popup.popupbackground, popup.xButton, popup.popupTitle});
    Show(popup.ratethisappbackground);
    ShowText(popup.popuptext6, Text("enjoyingcrosswordMess"), {.y = 48, .colour = kInk});
    // Set after ShowText so that this scale is the one that stays; it squeezes the text across,
    // 0.375 against 0.45.
    popup.popuptext6->SetScale(0.375f, 0.45f);
    ShowText(popup.popuptext2, Text("pleaseleaveusareviewMess"), {.y = -80, .scale = 0.5f, .colour = kInk});
}

void OpenReviewPage() {
    AndroidReview::askForReview();
}

void Press(int answer) {
    // Recorded before the answer is looked at, so it holds for both.
    PlayerProgress::SetNoMoreRateThisApp();
    // Anything other than ThumbsUp leads to the help, and the popup is dismissed after either.
    if (answer == ThumbsUp)
        OpenReviewPage();
    else
        Popup2::ShowFAQHelp();
    Dismiss(Clock::Stopped);
}

}  // namespace

const Page ratePromptPage{.start = StartPrompt, .open = Open, .button = Press, .close = StayOpen};

void BuildRatePrompt() {
    popup.ratethisappbackground =
        Ui().Picture({.id = "ratethisappbackground", .at = {0, -40}, .frame = "RateGame Panel.png"});
    const Nui::Builder ui = Ui().Under(popup.ratethisappbackground);
    popup.ratethisappduck =
        ui.Picture({.id = "ratethisappduck", .at = {0, 280}, .frame = "TitleLogo.png", .scale = 0.75f});
    // The tap goes through the popup's common button handling, which reaches Press as the page's
    // button callback.
    popup.thumbsup = ui.Button({.id = "thumbsup",
                                .at = {110, -140},
                                .frame = "RateGame Button Rate.png",
                                .downColour = Nui::kMidGrey,
                                .onTap = [] { processPopupButtonPress(ThumbsUp); }});
    popup.thumbsdown = ui.Button({.id = "thumbsdown",
                                  .at = {-110, -140},
                                  .frame = "RateGame Button Close.png",
                                  .downColour = Nui::kMidGrey,
                                  .onTap = [] { processPopupButtonPress(ThumbsDown); }});
}

// The duck and both thumbs are built under the panel, so hiding it is enough.
void ResetRatePrompt() {
    Hide({popup.ratethisappbackground});
}

}  // namespace Popup

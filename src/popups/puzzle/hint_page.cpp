// Explains a hint and its price the first time that it is asked for.
#include "data/pack_state.h"
#include "game/example.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using enum Example::flurryEvent;

enum Button { kCancel = 0, kUse = 1 };

// What the page needs to know about one hint: its wording, its price and the action that carries
// it out. The defaults suit a hint paid in coins, and a maker overrides just what differs.
struct Hint {
    std::string_view title;
    std::string_view instruction;
    float instructionY = 182;
    float instructionScale = 0.6f;
    int cost = 0;
    bool paidByAdvert = false;
    void (*use)() = nullptr;
};

void RemoveLetters() {
    progress::setShowGoldenGridPopup();
    Example::setUpFlurryAnalyticsEvent(FE_USED_REMOVE_LETTERS);
    Titles::BinUnwantedLetters(true);
}

void RevealLetter() {
    progress::setShowHintPopup();
    // The follow-up for a free reveal runs only if a letter was really revealed.
    if (Titles::RevealALetter()) Info::DealWithFreeRevealHintAfterUsingIt();
    Example::setUpFlurryAnalyticsEvent(FE_USED_SHOW_A_LETTER);
}

void SimplifyClue() {
    progress::setShowSimplifyPopup();
    Titles::SpendForSimpleCLue();
    Example::setUpFlurryAnalyticsEvent(FE_BOUGHT_SIMPLE_CLUE);
}

Hint RemoveLettersHint() {
    // In these four families the same action and price are presented as a check for errors, with a
    // text that stands higher, at 192 instead of 152.
    const bool checksErrors = AnyCodewords() || AnyQuotefalls() || AnyWordSlide() || AnyCryptograms();
    return {.title = checksErrors ? "checkerrorsMess" : "usegoldengridMess",
            .instruction = checksErrors ? "checkerrorsexplainMess" : "pressGGMess",
            .instructionY = checksErrors ? 192.f : 152.f,
            .instructionScale = 0.55f,
            .cost = progress::getcostperbin(),
            .use = RemoveLetters};
}

Hint RevealHint() {
    return {.title = "usehintMess",
            .instruction = AnySevenWords() ? "sevenwordsclueMess" : "presshintMess",
            .instructionY = AnySevenWords() ? 202.f : 182.f,
            .cost = progress::getcostperreveal(),
            .paidByAdvert = info.RevealCoinorAd->textureIndex() == Info::kPayWithAdvert,
            .use = RevealLetter};
}

// Any id other than the two tested here is treated as the simplify hint.
Hint CurrentHint() {
    if (popup.popupID == popupid::USE_REMOVE_LETTERS) return RemoveLettersHint();
    if (popup.popupID == popupid::USE_SHOW_A_LETTER) return RevealHint();
    return {.title = "usesimplifyMess",
            .instruction = "presssimplifyMess",
            .cost = progress::getcostpersimplify(),
            .use = SimplifyClue};
}

void StartHint() {
    const Hint hint = CurrentHint();
    ShowTitle(hint.title);
    ShowText(popup.popuptext3, Text(hint.instruction),
             {.y = hint.instructionY, .scale = hint.instructionScale});
    ShowText(popup.popuptext2, hint.paidByAdvert ? Text("hintforadMess") : CoinCost(hint.cost),
             {.y = 72, .scale = 0.8f});
    ShowButton(kUse, "okMess", {.y = -118});
    ShowButton(kCancel, "cancelMess", {.y = -258});
}

// Works the hint out again from popupID instead of keeping the one that StartHint showed. The
// balance is compared here but not reduced; an advert hint skips the comparison, and its action
// follows in the same call.
void UseHint() {
    const Hint hint = CurrentHint();
    if (hint.paidByAdvert)
        Popup2::HintForRewardedAd();
    else if (progress::Coins < hint.cost)
        return PushPage(popupid::NOT_ENOUGH_COINS);
    // Reached only with an advert hint or enough coins, and use is set by all three makers.
    hint.use();
    Dismiss(Clock::Running);
}

// Every number but kUse counts as cancel; the clock runs on either way.
void OnButton(int number) {
    if (number == kUse) return UseHint();
    UseCloseSound();
    Dismiss(Clock::Running);
}

}  // namespace

const Page hintPage{.start = StartHint, .button = OnButton, .close = CloseAndRunClock};

}  // namespace Popup

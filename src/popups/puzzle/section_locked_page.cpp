// Offers to open a locked section for tokens, or counts down to the next free token.
#include <fmt/format.h>

#include "data/text_data_creator.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/locks.h"
#include "progress/time_values.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using progress::MaxRegenTokens;
using progress::Tokens;

enum Button { kOpen = 1, kCancel = 2 };

int Cost() {
    return TextDataCreator::getTokenCost(playState.validGrids[0]);
}

// A balance short of the cost counts as waiting only while it is also below MaxRegenTokens. With a
// maximum of 5, a player with 2 tokens waits for a section that costs 3, but one with 6 tokens
// does not wait for a section that costs 8. Owning 0 tokens under a maximum of 0 also counts as
// waiting.
bool IsWaitingForTokens() {
    return (Tokens < Cost() && Tokens < MaxRegenTokens) || (Tokens == 0 && MaxRegenTokens == 0);
}

void ShowCountdown() {
    // TokenTime is in seconds of the day, like SecondOfToday, so the difference is the wait that
    // is left. Step works it out afresh, which keeps the countdown moving.
    const std::string wait =
        progress::makeatimestring(progress::TokenTime - progress::SecondOfToday(), false);
    ShowText(popup.popuptext3, Text("youdonthaveenoughMess"), {.y = 80});
    ShowText(popup.popuptext4, Text("newtokeninMess") + wait + ",", {.y = 40});
    ShowText(popup.popuptext5, Text("orbuymorenowMess"), {.y = 0});
    ShowButton(kOpen, "buymoreMess", {.y = -242});
}

void ShowChoice() {
    // The countdown's lines may still be up from an earlier step, when tokens were short.
    Hide({popup.popuptext3, popup.popuptext4, popup.popuptext5, popup.popuptext6});
    ShowButton(kOpen, "okMess", {.y = -102});
    ShowButton(kCancel, "cancelMess", {.y = -242});
}

void Step() {
    IsWaitingForTokens() ? ShowCountdown() : ShowChoice();
}

void ShowPage() {
    ShowTitle("opensectionMess");
    ShowText(popup.popuptext1, Text("doyouwanttounlockMess"), {.y = 226, .colour = popup.textCol});
    ShowText(
        popup.popuptext2,
        fmt::format("{} {} {}", Text("costMess"), Cost(), Text(Cost() >= 2 ? "tokensMess" : "tokenMess")),
        {.y = 170, .scale = 0.8f});
    Step();
}

void StartPage() {
    ShowPage();
    KeepAsRootPage();
}

// Unlike StartPage, this comes back after another page has used the popup, so it clears that
// page's controls first.
void Reopen() {
    TurnOffEverything();
    Hide({popup.backButton});
    ShowPage();
}

void OfferTokens() {
    // With a cost of 8 and a maximum of 5, a player who owns 6 tokens gets here from the OK
    // button.
    if (Tokens >= MaxRegenTokens) return PushPage(popupid::NOT_ENOUGH_TOKENS);
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_GET_MORE_TOKENS_OK_CLICKED);
    PushPage(popupid::STORE_TOKENS);
}

// Takes the price without checking it: OnButton comes here only when Tokens covers Cost.
void OpenSection() {
    progress::SetTokens(Tokens - Cost());
    progress::OpenMiniPuzzle(playState.validGrids[0]);
    tutorials.lessonStatus[Tutorials::ONLY_LOCKED_SECTIONS1] = 1;
    Grid::getGridLetters();
    Titles::updateGridTitles();
    Dismiss(Clock::Running);
    grid.lookatanswers = false;
    Grid::SetPuzzleMode();
}

void OnButton(int number) {
    if (number == kOpen) return Cost() > Tokens ? OfferTokens() : OpenSection();
    IsWaitingForTokens() ? PushPage(popupid::SHOWING_ADVERT) : Dismiss(Clock::RunningUnlessOnMap);
}

}  // namespace

const Page sectionLockedPage{.start = StartPage, .open = Reopen, .step = Step, .button = OnButton};

}  // namespace Popup

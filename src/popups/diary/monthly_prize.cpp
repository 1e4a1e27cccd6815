/*
 * Runs the prize for the current month's medal target and the line that shows progress towards it.
 * StartMedalRunPrize chooses the amount, then ControlMedalRunPrize moves the timer on each frame,
 * pays at kPrizeFades and ends at kPrizeGone. DealWithMedalRunPrize places the line and hides it
 * while the prize is on show and unpaid, which it learns from givenmedalruntokens.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/clock.h"
#include "game/tutorials.h"
#include "popups/popup.h"
#include "progress/currency.h"
#include "progress/diary.h"

namespace Popup {
namespace {

using namespace PlayerProgress;

// By the month's level.
constexpr int kTokenPrizes[] = {10, 30, 50};
// PayPrize tells the currencies apart by the amount alone, so these must stay at 100 or above and
// the token prizes below it.
constexpr int kCoinPrizes[] = {250, 500, 1000};
constexpr Vec2 kLinePosition{90, -340};
constexpr float kMarkerStartX = -150;
constexpr float kMarkerTravel = 260;

// Climbs the rungs until one currency falls short, asking about tokens first. With 30 tokens and
// 400 coins the first rung fails on coins: true. With 30 tokens and 800 coins the second fails on
// tokens: false. A player who passes all the rungs gets tokens.
bool IsShorterOfCoins() {
    struct Rung {
        int tokens;
        int coins;
    };
    for (const Rung rung : {Rung{20, 500}, Rung{50, 1000}, Rung{100, 5000}}) {
        if (Tokens < rung.tokens) return false;
        if (Coins < rung.coins) return true;
    }
    return false;
}

void PayPrize() {
    // ControlMedalRunPrize reads this on each frame, and it is what stops a second payment.
    popup.givenmedalruntokens = true;
    const bool isCoins = popup.medalrunprizeamount >= 100;
    if (isCoins) {
        SetCoins(AddCurrency(Coins, popup.medalrunprizeamount));
        RefreshCoinCounter();
    } else {
        GiveTokens(popup.medalrunprizeamount);
    }
    Tutorials::FlyToCounter({0, 300}, isCoins ? Tutorials::Currency::Coin : Tutorials::Currency::Token, 10);
    SetStatusOfThisMonthsDiaryPrizesAwarded(GetStatusOfThisMonthsDiaryPrizesAwarded() + 1);
}

void FinishPrize() {
    StopMedalRunPrize();
    if (popup.diaryshowingbigpage) return;
    if (popup.monthshowing == DiaryMonth::Current())
        SwitchOnMedalSwarm();
    else
        EnableDiaryButtons();
}

}  // namespace

void BuildPrizeLine() {
    popup.diaryprizeline = Ui().Picture({.id = "diaryprizeline",
                                         .at = kLinePosition,
                                         .frame = "Navagation Scroll Bar.png",
                                         .scale = {2.4f, 1}});
    const Nui::Builder ui = Ui().Under(popup.diaryprizeline);
    popup.diaryprizeprogresscircle = ui.Picture({.id = "diaryprizeprogresscircle",
                                                 .at = {kMarkerStartX, 0},
                                                 .frame = "Navagation Icons Open.png",
                                                 .scale = 1.5f});
    popup.diaryprizeprogresscircletext = ui.Text({.id = "diaryprizeprogresscircletext",
                                                  .parent = popup.diaryprizeprogresscircle,
                                                  .at = {0, 16},
                                                  .scale = 0.325f,
                                                  .colour = textblue});
    popup.diaryprize = ui.Picture({.id = "diaryprize", .at = {150, 10}, .frame = "Streak Icon Prize.png"});
    popup.diaryprizegoaltext = ui.Text({.id = "diaryprizegoaltext", .at = {150, -18}, .scale = 0.4f});
}

// A second call while a prize shows would restart the timer and clear the paid flag, so it is
// turned away.
void StartMedalRunPrize() {
    if (popup.needtogiveamedalrunprize) return;
    popup.needtogiveamedalrunprize = true;
    popup.givenmedalruntokens = false;
    popup.showstreakanimationtimer = kPrizeAppears;
    popup.xButton->SetDisabled(true);
    CalculateMedalRunPrize();
}

void CalculateMedalRunPrize() {
    const int level = std::clamp(GetStatusOfThisMonthsDiaryPrizesAwarded(), 0, 2);
    const bool isCoins = IsShorterOfCoins();
    popup.medalrunprizeamount = isCoins ? kCoinPrizes[level] : kTokenPrizes[level];
    popup.StreakOverlayPlusOrToken->SetTextureIndex(isCoins ? CoinsIcon : TokensIcon);
    // The amount is part of the key: level 1 in coins asks for "500coinsmedalrunmess". A new
    // amount needs a text under its own key.
    popup.StreakOverlayExplainText->SetText(
        Text(fmt::format("{}{}medalrunmess", popup.medalrunprizeamount, isCoins ? "coins" : "tokens")));
}

void DealWithMedalRunPrize() {
    const int target = GetMedalTargetForThisMonth();
    // 0 when the current month is on the first page, 1 when the month before it is there and the
    // current one is on the second.
    const int page = DiaryMonth::Current().index - popup.monthshowing.index;
    const bool inPrizeBox = popup.needtogiveamedalrunprize && !popup.givenmedalruntokens;
    const bool shown = target != NoMedalTarget && (page == 0 || page == 1) && !inPrizeBox;
    popup.diaryprizeline->SetHiddenRecursive(!shown);
    if (!shown) return;

    popup.diaryprizeline->SetLocalPositionX(popup.diarymonths[page].monthcontainer->localPositionX() +
                                            kLinePosition.x);
    // NoMedalTarget has already returned above. The float comes first, which avoids whole-number
    // division: 5 landed of 20 gives -150 + 260 * 5 / 20 = -85.
    popup.diaryprizeprogresscircle->SetLocalPositionX(kMarkerStartX +
                                                      kMarkerTravel * popup.medalswarmhowmanylanded / target);
    popup.diaryprizegoaltext->SetText(std::to_string(target));

    // It goes with its month's title.
    const float alpha = popup.diarymonths[page].monthtext->colour().a;
    popup.diaryprizeline->SetAlpha(alpha);
    // This text is a child of the marker and not of the line, so the loop below does not reach it.
    popup.diaryprizeprogresscircletext->SetAlpha(alpha);
    for (NuiBaseControl* part : popup.diaryprizeline->children()) part->SetAlpha(alpha);
}

void ControlMedalRunPrize() {
    if (!popup.needtogiveamedalrunprize) return;
    const float time = popup.showstreakanimationtimer += engine::DeltaTime();
    // Checked apart from the end of the show, so a frame that jumps past kPrizeGone still pays
    // before FinishPrize runs.
    if (time >= kPrizeFades && !popup.givenmedalruntokens) PayPrize();
    if (time < kPrizeGone)
        PosePrizeBox(time, kLinePosition + popup.diaryprize->localPosition());
    else
        FinishPrize();
}

void StopMedalRunPrize() {
    if (!popup.needtogiveamedalrunprize) return;
    popup.needtogiveamedalrunprize = false;
    Hide({popup.StreakOverlay});
    popup.xButton->SetDisabled(false);
}

}  // namespace Popup

/*
 * Lists the rewards in one set of rows for two pages. The reward page ticks the days up to today,
 * then pays through Collect or Double and closes; the other page shows the same rewards with no
 * ticks and pays nothing. ShowCalendar lays out the rows when a page starts or opens, and each
 * step after that only pulses one row and, on the reward page, places the buttons again. The
 * controls live in the shared popup object, so BuildRewardCalendar has to run before either page
 * is used.
 */
#include <fmt/format.h>

#include "ads/ads.h"
#include "ads/mediation/alm.h"
#include "engine/math.h"
#include "game/daily_rewards.h"
#include "game/local_notifications.h"
#include "game/main.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/currency.h"
#include "progress/notifications.h"
#include "progress/streak.h"

namespace Popup {
namespace {

using PlayerProgress::LastRewardDay;

constexpr float kAnswerY = -436;
constexpr float kCollectBesideDoubleX = -120;
// Passed to SetTextureIndex, so the order has to match the frames of the row's picture: 0 is open
// and 1 is ticked.
enum RowFrame { OpenRow, TickedRow };

// The day after the last one wraps round to 1, and a negative day number is lifted to 1. With five
// days, 2 gives 3, 5 gives 1 and -3 gives 1.
int TomorrowsRewardDay() {
    const int today = PlayerProgress::TodaysDayNum;
    return today >= LastRewardDay ? 1 : std::max(today + 1, 1);
}

const std::string& DayName(int day) {
    return Text(fmt::format("day{}Mess", day));
}

// Joins the day's own opening words, the tokens and, only when there are some, the coins. One
// token takes the singular word; 0 or 2 take the plural.
std::string RewardText(int day) {
    const auto [tokens, coins] = Example::DailyRewardOf(day);
    std::string text = fmt::format("{}{} {}", Text(fmt::format("playonday{}Mess", day)), tokens,
                                   Text(tokens == 1 ? "tokenMess" : "tokensMess"));
    if (coins != 0) {
        // A CoinDoubler of 1 doubles the coins shown but leaves the tokens alone, so 50 coins read
        // as 100.
        const int shown = PlayerProgress::CoinDoubler == 1 ? 2 * coins : coins;
        text += fmt::format("{}{} {}", Text("andMess"), shown, Text("coinsMess"));
    }
    return text;
}

// daysTicked counts from day 1: 3 ticks the first three rows and 0 ticks none. headingDay only
// names the day in the heading.
void ShowCalendar(std::string_view headingKey, int headingDay, int daysTicked) {
    Show(popup.spacerA);
    Show(popup.spacerB);
    ShowTitle("dailyrewardsMess");
    ShowText(popup.popuptext1, Text(headingKey) + " " + DayName(headingDay), {.y = 202, .scale = 0.55f});
    for (int day = 1; day <= LastRewardDay; ++day) {
        const auto& row = popup.achievements[day - 1];
        Show(row.trophyPic, {.y = 72 - 100.f * (day - 1)});
        row.trophyPic->SetTextureIndex(day <= daysTicked ? TickedRow : OpenRow);
        row.textTitle->SetText(DayName(day));
        row.textTask->SetText(RewardText(day));
    }
}

// The marked row brightens and dims over 32 steps, which take 0.8 of popupTimer. Step 0 gives an
// alpha of 0.3, steps 15 and 16 both give 15 / 24 + 0.3 = 0.925, and step 31 is back at 0.3. The
// other rows are set to 1 each time, so a row that is no longer marked does not stay dim.
void PulseRow(int markedDay) {
    const int step = engine::ToInt(40 * popup.popupTimer) % 32;
    const float pulse = (step < 16 ? step : 31 - step) / 24.f + 0.3f;
    for (int day = 1; day <= LastRewardDay; ++day)
        popup.achievements[day - 1].trophyPic->SetAlpha(day == markedDay ? pulse : 1);
}

// Runs again on every step of the reward page, because a video ad may become available or run out
// while the popup is up. Collect takes the middle when it stands alone.
void ShowAnswerButtons() {
    const bool canDouble = Ads::instance->IsAVideoAdAvailable();
    Hide({popup.popuphelpbutton});
    Show(popup.collectButton, {.x = canDouble ? kCollectBesideDoubleX : 0});
    popup.doubleButton->SetHiddenRecursive(!canDouble);
}

// The buttons stay up for the rest of the frame that answered them.
bool AwaitsAnswer() {
    return popup.popupStatus == popupstatus::WAITING_FOR_INPUT;
}

// Ten coins and ten tokens are generated whatever the reward is; the multiplier affects only
// ActuallyGiveDailyRewards.
void PayAndClose(int multiplier) {
    for (int i = 0; i < 10; ++i) {
        Tutorials::GenerateACoin(0, 112, Tutorials::Currency::Coin);
        Tutorials::GenerateACoin(0, 112, Tutorials::Currency::Token);
    }
    Example::ActuallyGiveDailyRewards(multiplier);
    processXButtonPress();
}

void Collect() {
    if (AwaitsAnswer()) PayAndClose(1);
}

// A video pays when it ends. Without one, or when the video does not start, the reward is doubled all the
// same, at once.
void Double() {
    if (!AwaitsAnswer()) return;
    ALM::Instance->SetFirebaseParameterForRewardedImpression("InGameSpot", "Double daily reward");
    // Both must hold for the popup to close without paying here. adcompleted is read only after
    // StartRewardedVideo has returned true.
    if (StartRewardedVideo(VideoFor::DailyReward) && grid.adcompleted) return processXButtonPress();
    Main::ResetFlagsAfterRewardedAd();
    PayAndClose(2);
}

void StartTodaysReward() {
    Sfx::Play("fanfare2");
    PlayerProgress::performdailycheckforfreetokenbuttons = true;
    Hide({popup.xButton});
    ShowAnswerButtons();
    // Today's row is ticked from the start, before the player has answered.
    ShowCalendar("todayisMess", Example::TodaysRewardDay(), Example::TodaysRewardDay());
    // Cancelling comes first; the other way round it would also remove the notifications just set
    // up.
    LocalNotifications::CancelAll();
    PlayerProgress::SetupStandardLocalNotifications();
}

void StepTodaysReward() {
    ShowAnswerButtons();
    PulseRow(Example::TodaysRewardDay());
}

void OpenTomorrowsReward() {
    ShowBackButton();
    TurnOffEverything();
    ShowCalendar("tomorrowisMess", TomorrowsRewardDay(), 0);
}

}  // namespace

// The x button is hidden on this page, so the back key stands in for Collect and pays the single
// reward under the same check.
const Page dailyRewardPage{.start = StartTodaysReward, .step = StepTodaysReward, .backKey = Collect};
const Page rewardCalendarPage{.open = OpenTomorrowsReward, .step = [] { PulseRow(TomorrowsRewardDay()); }};

// The texts and the picture are children of their buttons, so Collect's caption moves with it when
// ShowAnswerButtons shifts the button.
void BuildRewardCalendar() {
    const Nui::Builder ui = Ui();
    popup.spacerA = ui.Picture({.id = "spacerA", .at = {0, 212}, .frame = "Spacer_B.png"});
    popup.spacerB = ui.Picture({.id = "spacerB", .at = {0, 132}, .frame = "Spacer_B.png"});

    const auto answer = [&](std::string_view id, float x, float scale, Color colour, void (*onTap)()) {
        return ui.Button({.id = id,
                          .at = {x, kAnswerY},
                          .frame = "Button_B.png",
                          .downFrame = "Button_B_Locked.png",
                          .lockedFrame = "Button_B_Locked.png",
                          .scale = scale,
                          .upColour = colour,
                          .downColour = Nui::kFadedWhite,
                          .onTap = onTap});
    };
    popup.collectButton = answer("collectButton", kCollectBesideDoubleX, 0.8f, engine::kWhite, Collect);
    popup.collectButtonText = ui.FlowingText({.id = "collectButtonText",
                                              .parent = popup.collectButton,
                                              .at = {0, 26},
                                              .text = Text("collectMess"),
                                              .width = 180,
                                              .scale = 0.5f,
                                              .colour = textblue,
                                              .lineSpacing = 0.8f});
    popup.doubleButton = answer("doubleButton", 120, 0.8f, {0.55f, 0.95f, 0.45f}, Double);
    popup.doubleButtonText = ui.FlowingText({.id = "doubleButtonText",
                                             .parent = popup.doubleButton,
                                             .at = {32, 22},
                                             .text = Text("doublerewardMess"),
                                             .width = 150,
                                             .scale = 0.42f,
                                             .colour = {0, 0.2f, 0},
                                             .lineSpacing = 0.8f});
    popup.doubleButtonPicture = ui.Picture({.id = "doubleButtonPicture",
                                            .parent = popup.doubleButton,
                                            .at = {-66, 2},
                                            .frame = "Icon_WatchAd.png",
                                            .scale = 0.8f});
}

// The five rows are not in this list, since they are borrowed from the achievements page.
void ResetRewardCalendar() {
    Hide({popup.spacerA, popup.spacerB, popup.collectButton, popup.doubleButton});
}

}  // namespace Popup

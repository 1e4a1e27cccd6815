/*
 * Shows the medal of one diary day and lets a rainbow medal raise a past day by one tier.
 * DisplaySingleDayDiaryMedalUpgradePopup fills the panel and notes in whichdatetoupgrade the day
 * that may be raised. A press fixes the date and starts the clock controlmedalupgradeanimation,
 * which UpdateMedalUpgradeAnimation moves on each frame through flight, turn and finish. Only
 * FinishUpgrade writes the diary and the balance. The panel hangs from the back button, so that
 * must be built first.
 */
#include <cmath>
#include "engine/vector_math.h"

#include "engine/clock.h"
#include "game/example.h"
#include "popups/popup.h"
#include "progress/diary.h"

namespace Popup {
namespace {

using PlayerProgress::GetDiaryDailyStatus;
using PlayerProgress::RainbowMedalsOwned;

constexpr float kMedalScale = 0.28f;
// The large medal's frame that follows the tiers.
constexpr int kNoMedalFrame = 4;
// These values are texture indices, so their order must match the frames given to the small medals
// in BuildMedalPanel.
enum FormulaFrame { FormulaBronze, FormulaSilver, FormulaGold, FormulaRainbow, FormulaLocked, FormulaTick };

// On the upgrade's clock: the rainbow medal has arrived, the flip is edge-on, and it is over.
constexpr float kArrived = 1;
// Half a unit from both kArrived and kFinished. The factor 2 in FlyRainbowMedal and TurnToNewMedal
// relies on this to take the width from 1 to 0 and back.
constexpr float kEdgeOn = 1.5f;
constexpr float kFinished = 2;

// The new status is three times the new tier, so a bronze day, tier 1, becomes 3 * (1 + 1) = 6.
// The min keeps a gold day at gold.
int UpgradedStatus(int status) {
    return 3 * std::min<int>(TierOf(status) + 1, GoldTier);
}

// Status 0 means no medal and takes the extra circle frame in faint grey. The colour is set in
// both cases, or the grey would stay on the next day's medal.
void ShowLargeMedal(int status) {
    popup.diarysingledaymedal->SetTextureIndex(status == 0 ? kNoMedalFrame : TierOf(status));
    popup.diarysingledaymedal->SetColour(status == 0 ? Color(0.5f, 0.5f, 0.5f, 0.25f) : engine::kWhite);
}

// kByTier is needed because the tick is tier 0 but comes last among the small frames. A silver
// day, tier 2, reads silver + rainbow = gold; a day without a medal starts from the lock.
void ShowFormula(int status) {
    constexpr FormulaFrame kByTier[] = {FormulaTick, FormulaBronze, FormulaSilver, FormulaGold};
    const auto& [from, plus, to] = popup.diarysingledayupgrademedal;
    from->SetTextureIndex(status == 0 ? FormulaLocked : kByTier[TierOf(status)]);
    plus->SetTextureIndex(FormulaRainbow);
    to->SetTextureIndex(kByTier[TierOf(UpgradedStatus(status))]);
    ShowText(popup.diarysingledayupgradeformulatext, "+    =", {.y = 34, .scale = 0.7f});
}

// The -1 makes StartUpgrade refuse a press. The text is a child of the bar, so it is shown after
// the bar is hidden.
void ShowWhyNoUpgrade(std::string_view key) {
    popup.whichdatetoupgrade = -1;
    Hide({popup.diarysingledaymedallozenge, popup.diarysingledaymedalupgradebutton});
    ShowText(popup.diarysingledayupgradeformulatext, Text(key), {.y = 4, .scale = 0.4f});
}

// The width of the medals as they turn, from 0 to 1.
void SetFlip(float width) {
    popup.diarysingledaymedal->SetScale(kMedalScale * width, kMedalScale);
    for (NuiMultiPicture* medal : popup.diarysingledayupgrademedal) medal->SetScale(width, 1);
}

// Keeps the player on this day while the clock runs, because FinishUpgrade fills the panel again
// from the displayed month and a day index. StopMedalUpgrade lifts the block.
void BlockWaysOut(bool blocked) {
    for (NuiButton* button :
         {popup.diarysingledaymedalupgradebutton, popup.diarybackButton, popup.rainbowmedalsbutton})
        button->SetDisabled(blocked);
}

void StartUpgrade() {
    if (popup.whichdatetoupgrade < 0 || !popup.diaryupgradedaybox->hidden()) return;
    popup.dateBeingUpgraded = popup.diarydisplayedmonth.Date(popup.whichdatetoupgrade);
    // 0 means idle, so the clock needs some value above it to run. It is tiny so that the flight
    // still begins at the rainbow button.
    popup.controlmedalupgradeanimation = 0.001f;
    ShowRainbowMedalCount(RainbowMedalsOwned - 1);
    DisableDiaryButtons();
    BlockWaysOut(true);
}

// Up to clock 1 the medal flies at full width. Then it stays at its goal and narrows: at 1.25 the
// width is 2 * (1.5 - 1.25) = 0.5. The day's own medal gets the same width, so the two turn
// together.
void FlyRainbowMedal(float clock) {
    const float flown = std::min(clock, kArrived);
    const float width = std::min(2 * (kEdgeOn - clock), 1.f);
    const Vec2 start =
        popup.rainbowmedalsbutton->localPosition() + popup.rainbowmedalspicture->localPosition();
    NuiPicture& medal = *popup.rainbowmedalanimpicture;
    medal.SetHidden(false);
    // The sine bends the straight path into an arc, adding nothing at either end and 300 units
    // halfway.
    medal.SetLocalPosition(glm::mix(start, SingleDayMedalPosition(), flown) +
                           Vec2(0, 300 * std::sin(engine::kPi * flown)));
    medal.SetScale(Vec2(width, 1) * kMedalScale * (1 + flown) / 2.f);
    SetFlip(width);
}

// The picture changes while the medal is nearly edge-on, which hides the swap. The width then
// opens from 0 at 1.5 to 1 at 2.
void TurnToNewMedal(float clock, int newStatus) {
    Hide({popup.rainbowmedalanimpicture});
    SetFlip(2 * (clock - kEdgeOn));
    ShowLargeMedal(newStatus);
    if (TierOf(newStatus) == GoldTier)
        Hide({popup.diarysingledaymedallozenge, popup.diarysingledaymedalupgradebutton});
    else
        ShowFormula(newStatus);
}

// Runs once per upgrade, because StopMedalUpgrade sets the clock to 0. The stop comes before the
// panel is filled again, so the medals are back at full width by then.
void FinishUpgrade(int newStatus) {
    const engine::DateTime date = popup.dateBeingUpgraded;
    PlayerProgress::ForceDiaryDailyStatus(date, newStatus);
    PlayerProgress::SetRainbowMedalsOwned(RainbowMedalsOwned - 1);
    StopMedalUpgrade();
    // The panel reads as it will when the day is opened again: a day made gold says so, even when that took
    // the last rainbow medal.
    Popup2::DisplaySingleDayDiaryMedalUpgradePopup(date.day() - 1);
    if (DiaryMonth::Of(date.year(), date.month()) == DiaryMonth::Current())
        SwitchOnASingleMedalSwarm(date.day() - 1);
}

// Whether the box is hidden doubles as the flag for it being open: StartUpgrade, PlayCrossword and
// DiaryButtonPressed refuse to act while it shows.
void OpenRainbowBox() {
    DisableDiaryButtons();
    Show(popup.diaryupgradedaybox);
}

void CloseRainbowBox() {
    Hide({popup.diaryupgradedaybox});
    EnableDiaryButtons();
}

void BuildRainbowBox() {
    Nui::Builder ui = Ui().On(example.popupTrophyRenderer, example.trophyFontRenderer).AtDepth(0);
    NuiPicture* veil = ui.Picture({.id = "diaryupgradedayoverlay",
                                   .frame = "Button_TrophyCollection.png",
                                   .scale = {5, 20},
                                   .colour = {0, 0, 0, 0.75f},
                                   .depth = 3});
    popup.diaryupgradedaybox =
        ui.Picture({.id = "diaryupgradedaybox", .at = {0, -80}, .frame = "TutorialBox.png"});
    veil->SetParent(popup.diaryupgradedaybox);

    ui = ui.Under(popup.diaryupgradedaybox);
    ui.downColour = Nui::kFadedWhite;
    ui.FlowingText({.id = "diaryupgradedayboxtext",
                    .at = {0, 146},
                    .text = Text("rainbowmedalsmess"),
                    .width = 500,
                    .scale = 0.55f,
                    .colour = textblue});
    ui.Button({.id = "diaryupgradedayboxXbutton",
               .at = {220, 130},
               .frame = "Button_X.png",
               .onTap = CloseRainbowBox});
    NuiButton* okay = ui.Button({.id = "diaryupgradedayboxbutton",
                                 .at = {0, -100},
                                 .frame = "Button_A.png",
                                 .scale = 0.5f,
                                 .onTap = CloseRainbowBox});
    ui.Text({.id = "diaryupgradedayboxbuttontext",
             .parent = okay,
             .at = {0, 26},
             .text = Text("okmess"),
             .scale = 0.55f,
             .colour = textblue});
    ui.FlowingText({.id = "diaryupgradeformulatext",
                    .at = {0, 66},
                    .text = Text("winrainbowmess"),
                    .width = 450,
                    .scale = 0.425f,
                    .lineSpacing = 0.8f});
}

}  // namespace

void BuildMedalPanel() {
    popup.diarysingledaymedalbackground = Ui().Picture({.id = "diarysingledaymedalbackground",
                                                        .parent = popup.diarybackButton,
                                                        .at = {240, 144},
                                                        .frame = "Medal Run Panel.png"});
    const Nui::Builder ui = Ui().Under(popup.diarysingledaymedalbackground);
    popup.diarysingledaymedallozenge =
        ui.Picture({.id = "diarysingledaymedallozenge", .at = {60, 14}, .frame = "Medal Run Panel Bar.png"});
    ui.Text({.id = "diarysingledaymedaltitletext",
             .at = {0, 92},
             .text = Text("medalrun2Mess"),
             .scale = {0.4f, 0.35f},
             .colour = kDiaryHeadingBlue});
    // ShowLargeMedal picks these frames by tier, from the tick at 0 to gold at 3, with the circle
    // at kNoMedalFrame, so their order matters.
    popup.diarysingledaymedal =
        ui.MultiPicture({.id = "diarysingledaymedal",
                         .at = {-200, -20},
                         .frames = {"Medal Run Tick Large.png", "Medal Run Medal Large Bronze.png",
                                    "Medal Run Medal Large Silver.png", "Medal Run Medal Large Gold.png",
                                    "Big White Circle.png"},
                         .scale = kMedalScale});

    const Nui::Builder onBar = ui.Under(popup.diarysingledaymedallozenge).AtDepth(0);
    for (int i = 0; i < 3; ++i) {
        popup.diarysingledayupgrademedal[i] = onBar.MultiPicture(
            {.id = "diaryupgrademedal" + std::to_string(i + 1),
             .at = {100 * (i - 1), 0},
             .frames = {"Medal Run Medal Small Bronze.png", "Medal Run Medal Small Silver.png",
                        "Medal Run Medal Small Gold.png", "Medal Run Medal Small Rainbow.png",
                        "TrophyCollectionLocked.png", "Medal Run Medal Tick.png"}});
    }
    popup.diarysingledayupgradeformulatext =
        onBar.FlowingText({.id = "diarysingledayupgradeformulatext", .width = 330, .lineSpacing = 0.8f});
    popup.diarysingledaymedalupgradebutton = ui.Button({.id = "diarysingledaymedalupgradebutton",
                                                        .at = {60, -58},
                                                        .frame = "Medal Run Pay Button.png",
                                                        .downColour = textblue.WithAlpha(0.5f),
                                                        .onTap = StartUpgrade});
    ui.Text({.id = "diarysingledaymedalupgradebuttontext",
             .parent = popup.diarysingledaymedalupgradebutton,
             .at = {-20, 27},
             .text = Text("upgrademedalMess"),
             .scale = 0.5f});
}

void BuildRainbowMedals() {
    const Nui::Builder ui = Ui().AtDepth(0);
    popup.rainbowmedalsbutton = ui.Button({.id = "rainbowmedalsbutton",
                                           .at = {-250, 292},
                                           .frame = "Button_HUD_B.png",
                                           .upColour = {0.8f, 0.8f, 0.8f},
                                           .downColour = Nui::kMidGrey,
                                           .onTap = OpenRainbowBox});
    popup.rainbowmedalspicture = ui.Picture({.id = "rainbowmedalspicture",
                                             .parent = popup.rainbowmedalsbutton,
                                             .at = {0, 20},
                                             .frame = "Medal Run Medal Small Rainbow.png",
                                             .scale = 0.8f});
    popup.rainbowmedalstext = ui.Text({.id = "rainbowmedalstext",
                                       .parent = popup.rainbowmedalsbutton,
                                       .at = {0, -6},
                                       .scale = 0.375f,
                                       .colour = engine::kBlack});
    popup.rainbowmedalanimpicture = ui.Picture({.id = "rainbowmedalanimpicture",
                                                .layer = example.popupTrophyRenderer,
                                                .frame = "Medal Run Medal Large Rainbow.png"});
    BuildRainbowBox();
}

void ShowRainbowMedalCount(int count) {
    popup.rainbowmedalstext->SetText(count > 9 ? "9+" : std::to_string(count));
}

// The clock gains 1.5 a second, so an upgrade takes about 1.3 seconds. A long frame may skip the
// turn altogether; FinishUpgrade still leaves the panel right, since it does not count on the turn
// having been drawn.
void UpdateMedalUpgradeAnimation() {
    float& clock = popup.controlmedalupgradeanimation;
    if (clock == 0) return;
    clock += 1.5f * engine::DeltaTime();
    // The stored status stays the same until FinishUpgrade, so each frame gets the same answer.
    // Storing it earlier would raise the day by a further tier on the next frame.
    const int newStatus = UpgradedStatus(GetDiaryDailyStatus(popup.dateBeingUpgraded));
    if (clock < kEdgeOn)
        FlyRainbowMedal(clock);
    else if (clock < kFinished)
        TurnToNewMedal(clock, newStatus);
    else
        FinishUpgrade(newStatus);
}

// Also the last step of a finished upgrade. It has no medal to give back, as none is taken before
// FinishUpgrade.
void StopMedalUpgrade() {
    popup.controlmedalupgradeanimation = 0;
    Hide({popup.rainbowmedalanimpicture});
    SetFlip(1);
    BlockWaysOut(false);
}

// Each local position counts from its parent, so the chain is added up. As built, that is (-200,
// -20) + (240, 144) + (-240, -336) = (-200, -212).
Vec2 SingleDayMedalPosition() {
    return popup.diarysingledaymedal->localPosition() + popup.diarysingledaymedalbackground->localPosition() +
           popup.diarybackButton->localPosition();
}

}  // namespace Popup

// Every path settles whichdatetoupgrade: a refusal sets -1, and only a day that passes all three
// checks is stored. A future day counts as status 0 without a look at the diary; today shows its
// medal but cannot be raised.
void Popup2::DisplaySingleDayDiaryMedalUpgradePopup(int day) {
    using namespace Popup;
    const engine::DateTime date = popup.diarydisplayedmonth.Date(day);
    const engine::DateTime today = engine::Now().date();
    const int status = date > today ? 0 : GetDiaryDailyStatus(date);
    ShowLargeMedal(status);
    if (date >= today) return ShowWhyNoUpgrade("onlyupgradepastmess");
    if (TierOf(status) == GoldTier) return ShowWhyNoUpgrade("alreadygoldmess");
    if (RainbowMedalsOwned <= 0) return ShowWhyNoUpgrade("rainbowsneededmess");
    popup.whichdatetoupgrade = day;
    ShowFormula(status);
}

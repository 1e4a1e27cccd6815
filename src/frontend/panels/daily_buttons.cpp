/*
 * Builds the day's three puzzle buttons and keeps their captions, pulses and places up to date.
 * Creation stores the controls in frontEnd, showing reveals them, and each update then works out
 * the whole row again from the player's progress and the time left until the fact. The row also
 * takes in two buttons owned by the grid, for suggestions and the streak, so those must exist
 * before the first update. A tap either starts the puzzle or opens a box, such as one saying what
 * is still to be done or how long to wait.
 */
#include <fmt/format.h>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/time_values.h"

namespace FrontEnd {
namespace {

// Missing letters opens with the day's bronze medal.
constexpr int kPuzzlesToOpenMissingLetters = 3;
constexpr float kCaptionScale = 0.325f;

float RowScale() {
    return ByScreen(0.7f, 1.f, 1.f);
}

int PuzzlesDoneToday() {
    return PlayerProgress::GetDiaryDailyStatus(engine::Now());
}

// Used both when the box opens and in each later update, so the wording stays the same while the
// time runs down.
std::string FactCountdownMessage() {
    return TextHandler::GetString("nextFOTDMess") +
           PlayerProgress::makeasmalltimestring(SecondsUntilFactOfTheDay());
}

void ThemedCrosswordTapped() {
    DisableFrontEndButtons();
    Popup::ShowTodaysDTCBox();
}

void FactTapped() {
    // While this flag is set, UpdateDailyButtons rewrites the popup's text each time it runs,
    // which keeps the countdown moving. It is set before the wait is checked, so a tap that starts
    // the puzzle sets it too.
    frontEnd.FOTDButtonPressedFlag = true;
    if (SecondsUntilFactOfTheDay() == 0) return FactOfTheDayButtonPressed();
    ShowNotYetBox(FactCountdownMessage(), Vec2(0.475f));
}

void MissingLettersTapped() {
    constexpr const char* stillToDo[] = {"missinglettersinfoMess", "missinglettersinfo2Mess",
                                         "missinglettersinfo3Mess"};
    const int done = PuzzlesDoneToday();
    if (done >= kPuzzlesToOpenMissingLetters) return MissingLettersButtonPressed();
    // From three puzzles up the function has already returned, so done is at most 2 here and fits
    // the table: with 2 done, the third message is shown. A negative status gives an empty message
    // instead of a bad index.
    ShowNotYetBox(done >= 0 ? TextHandler::GetString(stillToDo[done]) : "", {0.325f, 0.375f});
}

struct DailyButton {
    NuiButton* button;
    NuiText* caption;
    NuiPicture* pulse;
};

DailyButton MakeButton(const std::string& name, std::string_view captionId, std::string_view frame,
                       void (*onTap)()) {
    const Nui::Builder ui = MenuBuilder();
    const float scale = RowScale();
    NuiPicture* pulse =
        ui.Picture({.id = name + "Pulse", .frame = "Button Pulse.png", .scale = scale, .depth = 10});
    // The position is only a placeholder, since PlaceRow sets the real one at each update.
    NuiButton* button =
        ui.Button({.id = name + "Button", .at = {250, -400}, .frame = frame, .scale = scale, .onTap = onTap});
    // Once it is the button's child, the pulse follows the button along the row and is hidden by
    // the same recursive call, as the caption is.
    pulse->SetParent(button);
    return {
        button,
        ui.Text({.id = captionId, .parent = button, .at = {0, scale * -32}, .scale = scale * kCaptionScale}),
        pulse};
}

// The scale is given as for a full-size row and multiplied by RowScale here, so callers must not
// apply the row's scale themselves.
void SetCaption(NuiText* caption, std::string_view text, float scale = kCaptionScale) {
    caption->SetText(text);
    caption->SetScale(scale * RowScale());
}

void SetPlayCaption(NuiText* caption, int status) {
    if (status == PlayerProgress::StatusComplete) {
        SetCaption(caption, TextHandler::GetString("playtomorrowMess"), 0.24f);
    } else {
        SetCaption(caption, TextHandler::GetString("playnowMess"));
    }
}

void UpdateCaptions() {
    // A running countdown comes first. The status of the fact's puzzle is shown only once the wait
    // is over.
    if (const int wait = SecondsUntilFactOfTheDay(); wait > 0) {
        SetCaption(frontEnd.FactOfTheDayNextText, PlayerProgress::makeasmalltimestring(wait));
    } else {
        SetPlayCaption(frontEnd.FactOfTheDayNextText, PlayerProgress::FOTDPuzzleStatus);
    }
    // Shows how many puzzles are still needed: with one done today the caption is "2 !". At three
    // or more it becomes a play caption.
    if (const int toDo = kPuzzlesToOpenMissingLetters - PuzzlesDoneToday(); toDo > 0) {
        SetCaption(frontEnd.MissingLettersNextText, fmt::format("{} !", toDo));
    } else {
        SetPlayCaption(frontEnd.MissingLettersNextText, PlayerProgress::MissingLettersPuzzleStatus);
    }
}

// All three buttons pulse while the fact is waiting to be played.
void UpdatePulses() {
    const bool waiting =
        SecondsUntilFactOfTheDay() == 0 && PlayerProgress::FOTDPuzzleStatus != PlayerProgress::StatusComplete;
    // Counts 30 steps a second and wraps at 32, so a pulse lasts a little over a second. Halfway,
    // at 0.5, it is about 8% larger than the button and half faded. When nothing is waiting the
    // phase stays 0, which leaves it at the button's own scale.
    const float phase = waiting ? engine::ToInt(engine::GameTime() * 30) % 32 / 32.f : 0;
    for (NuiPicture* pulse : {frontEnd.FactOfTheDayPulse, frontEnd.DTCPulse, frontEnd.MissingLettersPulse}) {
        pulse->SetScale((phase / 6 + 1) * RowScale());
        pulse->SetColour({1, 0, 1, 1 - phase});
    }
}

// Centred. Only wide screens have room for the suggestions button.
void PlaceRow() {
    const bool withCrossword = PlayerProgress::IsADTCAvailableToday();
    const bool withSuggestions = ByScreen(true, false, false);
    const float step = ByScreen(110, 150, 150);
    // The fact, missing letters and streak buttons always have a place, which makes two gaps, and
    // each optional button adds one. With both on a wide screen the row starts at -110 * 4 / 2 =
    // -220 and ends at 220.
    Vec2 at{-step * (2 + withCrossword + withSuggestions) / 2, ByScreen(-326, -336, -390)};
    // Each call takes the next place to the right, so the order of the calls below is the order on
    // screen.
    const auto place = [&](NuiBaseControl* control) {
        control->SetLocalPosition(at);
        at.x += step;
    };
    if (withCrossword) {
        place(frontEnd.DTCButton);
    } else {
        // Hidden again at each update, so the button goes even if the crossword stops being
        // available while the menu is open. Nothing here shows it again; ShowDailyButtons does
        // that.
        frontEnd.DTCButton->SetHiddenRecursive(true);
    }
    place(frontEnd.FactOfTheDayButton);
    place(frontEnd.MissingLettersButton);
    if (withSuggestions) {
        place(grid.likethistrythese);
    } else {
        grid.likethistrythese->SetHiddenRecursive(true);
    }
    place(grid.PromoStreakFromFrontEnd);
}

}  // namespace

void CreateDailyButtons() {
    const DailyButton crossword =
        MakeButton("DTC", "DTCButtonText", "Daily Themed Crossword Button.png", ThemedCrosswordTapped);
    frontEnd.DTCButton = crossword.button;
    frontEnd.DTCButtonText = crossword.caption;
    frontEnd.DTCPulse = crossword.pulse;

    const DailyButton fact =
        MakeButton("FactOfTheDay", "FactOfTheDayNextText", "Fact of the Day Button.png", FactTapped);
    frontEnd.FactOfTheDayButton = fact.button;
    frontEnd.FactOfTheDayNextText = fact.caption;
    frontEnd.FactOfTheDayPulse = fact.pulse;

    const DailyButton missing = MakeButton("MissingLetters", "MissingLettersNextText",
                                           "Missing Letters Button.png", MissingLettersTapped);
    frontEnd.MissingLettersButton = missing.button;
    frontEnd.MissingLettersNextText = missing.caption;
    frontEnd.MissingLettersPulse = missing.pulse;
}

void ShowDailyButtons() {
    // The suggestions button is revealed on every screen, and PlaceRow hides it again where there
    // is no room for it.
    Nui::SetHiddenRecursive(
        {grid.likethistrythese, frontEnd.FactOfTheDayButton, frontEnd.MissingLettersButton}, false);
    frontEnd.DTCButton->SetHiddenRecursive(!PlayerProgress::IsADTCAvailableToday());
    frontEnd.DTCButtonText->SetText(MakeASmallDateString());
}

void UpdateDailyButtons() {
    if (frontEnd.FOTDButtonPressedFlag) frontEnd.FrontEndPopupText->SetText(FactCountdownMessage());
    UpdateCaptions();
    UpdatePulses();
    PlaceRow();
    // This must stay last. It overrides whatever was shown or placed before, so a player who
    // hasn't yet beaten a first puzzle sees none of the row.
    if (!PlayerProgress::HasPlayerBeatenFirstPuzzle()) {
        Nui::SetHiddenRecursive({grid.likethistrythese, frontEnd.DTCButton, frontEnd.FactOfTheDayButton,
                                 frontEnd.MissingLettersButton, grid.PromoStreakFromFrontEnd},
                                true);
    }
}

}  // namespace FrontEnd

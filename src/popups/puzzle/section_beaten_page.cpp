// The result of a completed puzzle, in the full box or in a small one above an advert.
#include <fmt/format.h>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/text_data_creator.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "popups/puzzle/result_cup.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_status.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
namespace store = TextDataCreator;

// The page id is all that tells the two forms apart; the layout, the advert and the next page
// follow from it.
bool IsSmall() {
    return popup.popupID == popupid::THEMED_SECTION_BEATEN_SMALL_PANEL;
}

// Both looks are built on each call and one is returned by value, so passing temporaries is fine.
Look ByBox(const Look& full, const Look& small) {
    return IsSmall() ? small : full;
}

void ShowHeading(std::string_view key) {
    ShowTitle(key, ByBox({.y = 330, .scale = 0.7f}, {.y = 336, .scale = 0.55f}));
}

// The single-section text is tested first, so it wins even if that section was also the last. With
// 12 done out of 40, the general line gives 12 and 28.
std::string ProgressLine() {
    const int done = progress::GetNumberOfSectionsCompleted();
    const int left = progress::GetTotalNumberOfPuzzles() - done;
    if (done == 1) return Text("youvebeatensingleMess");
    if (left == 0) return Text("lastbeatenMess");
    return fmt::format("{} {} {} {} {}", Text("youvebeatenMess"), done, Text("sectionsMess"), left,
                       Text("togoMess"));
}

std::string CountLine(std::string_view key, int count) {
    return fmt::format("{} {}", Text(key), count);
}

// Only 1 takes the singular; 0 days and 5 days both take the plural.
std::string StreakLine(std::string_view key, int days) {
    return CountLine(key, days) + " " + Text(days == 1 ? "DDdayMess" : "DDdaysMess");
}

// A long passage is set smaller until it keeps to its height.
void ShowPassage(NuiFlowingText* control, std::string_view text, const Look& look, float height) {
    ShowText(control, text, look);
    // Comes after ShowText, because the height to be kept depends on the text and its starting
    // scale.
    ShrinkToHeight(control, height);
}

std::string Quotation(std::string_view quote, std::string_view author) {
    return fmt::format("'{}' - {}", quote, author);
}

// The small box has no room for the title and blurb, and keeps just the heading and progress line.
void ShowThemedCrossword() {
    if (IsSmall()) return;
    ShowPassage(popup.popuptext2, store::GetDTCTitleString(playState.validGrids[0]), {.y = 206}, 56);
    ShowPassage(popup.popuptext4, store::GetDTCBlurbString(playState.validGrids[0]),
                {.y = 136, .scale = 0.475f}, 110);
}

// Writes over the general heading and the progress line that StartResult has already set, putting
// the number of completed diamonds in popuptext2.
void ShowDailyDiamond() {
    ShowHeading("DDbeatenMess");
    ShowText(popup.popuptext2, CountLine("DDcompletedMess", progress::DDscompleted),
             ByBox({.y = 172, .scale = 0.55f}, {.y = 260, .scale = 0.4f}));
    ShowText(popup.popuptext4, StreakLine("DDcurrentstreakMess", progress::DDcurrentstreak),
             {.y = IsSmall() ? 216 : 120, .scale = 0.475f});
    ShowText(popup.popuptext5, StreakLine("DDstreakMess", progress::DDlongeststreak),
             {.y = IsSmall() ? 178 : 72, .scale = 0.475f});
    ShowText(popup.popuptext6, Text("DDtomorrowMess"),
             ByBox({.y = -188}, {.y = 124, .scale = 0.45f, .width = 550}));
}

void ShowQuotefall() {
    const int section = playState.validGrids[0];
    const std::string author = store::GetQuoteFallAuthorGeneral(section, packState.puzzleplaying);
    ShowPassage(popup.popuptext5, Quotation(store::GetQuoteFallsQuote(section), author),
                ByBox({.y = 212, .scale = 0.475f}, {.y = 260, .scale = 0.475f, .width = 550}),
                IsSmall() ? 126 : 108);
    // Place moves the progress line without rewriting it, so StartResult must have set its text
    // beforehand.
    Place(popup.popuptext2, ByBox({.y = 102}, {.y = 130, .scale = 0.45f}));
}

// The layout depends on whether the puzzle has a reveal text. Without one, the progress line moves
// up under the quotation; with one, the reveal takes that space.
void ShowCryptogram() {
    const auto& puzzle = store::comp();
    ShowPassage(popup.popuptext5, Quotation(puzzle.cryptogramquote, puzzle.cryptogramauthor),
                ByBox({.y = 212, .scale = 0.475f}, {.y = 270, .scale = 0.425f, .width = 560}),
                IsSmall() ? 106 : 136);
    if (puzzle.cryptogramreveal.empty())
        return Place(popup.popuptext2, ByBox({.y = 92}, {.y = 150, .scale = 0.45f}));
    ShowPassage(popup.popuptext6, puzzle.cryptogramreveal,
                ByBox({.y = 72, .scale = 0.475f}, {.y = 160, .scale = 0.4f, .width = 560}),
                IsSmall() ? 120 : 156);
    // With a reveal, the progress line goes below it in the full box and is dropped from the small
    // one.
    IsSmall() ? Hide({popup.popuptext2}) : Place(popup.popuptext2, {.y = -88});
}

void ShowFact() {
    const std::string explanation = store::getFOTDExplanation();
    // In the small box a missing explanation frees 36 units: the fact may grow from 100 to 136
    // high, and the streak lines move down from 174 and 148 to 138 and 112. The full box keeps its
    // layout.
    const float drop = explanation.empty() ? 36 : 0;
    ShowHeading("FOTDbeatenMess");
    ShowPassage(popup.popuptext7, store::getFOTDFullFact(),
                ByBox({.y = 212, .scale = 0.65f}, {.y = 276, .scale = 0.425f, .width = 580}),
                IsSmall() ? 100 + drop : 148);
    ShowText(popup.popuptext3, explanation, ByBox({.y = 60, .scale = 0.4f}, {.y = 108, .width = 580}));
    // The small box's explanation is set a little taller than wide.
    if (IsSmall()) popup.popuptext3->SetScale(0.325f, 0.35f);
    // Shrinks last, starting from the uneven scale just set for the small box.
    ShrinkToHeight(popup.popuptext3, IsSmall() ? 76 : 114);
    ShowText(popup.popuptext4, StreakLine("DDcurrentstreakMess", progress::FOTDcurrentstreak),
             ByBox({.y = -104, .scale = 0.475f}, {.y = 174 - drop, .scale = 0.375f}));
    ShowText(popup.popuptext5, StreakLine("DDstreakMess", progress::FOTDlongeststreak),
             ByBox({.y = -146, .scale = 0.475f}, {.y = 148 - drop, .scale = 0.375f}));
    // The completed count and the line about tomorrow appear in the full box only, so the progress
    // line in popuptext2 is hidden here rather than replaced.
    if (IsSmall()) return Hide({popup.popuptext2});
    ShowText(popup.popuptext2, CountLine("FOTDcompletedMess", progress::FOTDscompleted),
             {.y = -58, .scale = 0.5f});
    ShowText(popup.popuptext6, Text("FOTDtomorrowMess"), {.y = -204});
}

void ShowMissingLetters() {
    Hide({popup.popuptext2});
    ShowHeading("MissingLettersCompletedMess");
    ShowText(popup.popuptext6, Text("MissingLetterstomorrowMess"), {.y = IsSmall() ? 200 : 140});
}

// Adjusts the general result to the mode being played. A pack that matches no test keeps the
// heading and progress line from StartResult.
void ShowModeRows() {
    const Packs pack = packState.puzzleplaying;
    if (pack == Packs::DTC) ShowThemedCrossword();
    if (pack == Packs::OLDDAILYDIAMOND) ShowDailyDiamond();
    if (pack == Packs::FOTD) ShowFact();
    if (pack == Packs::MISSINGLETTERS) ShowMissingLetters();
    if (AnyQuotefalls()) ShowQuotefall();
    if (AnyCryptograms()) ShowCryptogram();
    // These modes never return to a map, which is where the others' streak and medal are set going.
    if (pack == Packs::DTC || pack == Packs::FOTD || pack == Packs::MISSINGLETTERS)
        grid.delaytoshowstreakandmedal = 0.05f;
}

// A short result leaves room in the full box, which the cup fills. The themed crossword's texts, the missing
// letters' line and the fact's last line stand where they leave the cup and the continue button clear.
bool FillsTheBox() {
    // A cryptogram counts as full only when it has a reveal text; otherwise it is short enough for
    // the cup.
    const Packs pack = packState.puzzleplaying;
    return pack == Packs::OLDDAILYDIAMOND || pack == Packs::FOTD ||
           (AnyCryptograms() && !store::comp().cryptogramreveal.empty());
}

void StartResult() {
    ThemedSectionCompleteCaretaking();
    Sfx::Play("fanfare2");
    Hide({popup.xButton});
    ShowContinue(-318);
    // Done before the heading and texts are laid out for the small box.
    if (IsSmall()) UseSmallBox();
    ShowHeading("themedsectionbeatenMess");
    // The general text comes first, because the mode rows may then replace, move or hide it.
    ShowText(popup.popuptext2, ProgressLine(),
             ByBox({.y = 152, .scale = 0.65f}, {.y = 222, .scale = 0.5f, .width = 550}));
    ShowModeRows();
    // The advert belongs to the small box and the cup to the full one. Quotefalls and cryptograms
    // have their progress line at 102 or 92 instead of 152, so their cup stands lower, at -144.
    if (IsSmall())
        ShowMREC();
    else if (!FillsTheBox())
        ShowResultCup(AnyQuotefalls() || AnyCryptograms() ? -144 : -100);
}

// The reward page keeps the box size of the result.
void OnContinue(int) {
    PushPage(IsSmall() ? popupid::SHOW_SECTION_REWARD_SMALL_PANEL : popupid::SHOW_SECTION_REWARD);
}

}  // namespace

// With the cross hidden and close set to StayOpen, the player goes on to the reward through the
// continue button.
const Page sectionBeatenPage{.start = StartResult, .button = OnContinue, .close = StayOpen};

}  // namespace Popup

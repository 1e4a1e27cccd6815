/*
 * Decides what the section box says and offers, and carries out its buttons.
 * OpenBoxForCurrentSection reduces the section's state to one Heading, from which SwitchOnTitleBox
 * takes the title, the detail line and the buttons to show. The buttons then lead into the section
 * through Enter, BuyReplay or OnLookAtAnswers, or close the box. All of them work on the section
 * in playState.validGrids[0], so that must be set before the box opens and still hold when a
 * button is tapped.
 */
#include "play/map/section_box.h"

#include <fmt/core.h>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/completion.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/remote_config.h"
#include "progress/saving.h"
#include "progress/words.h"

namespace Titles {
namespace {

using namespace PlayerProgress;
using TextHandler::GetString;

enum class Heading { Locked, NotStarted, Replay, InProgress, LaterChapter };

constexpr float kSlideFrom = 700;
// A tall screen draws the map higher than the rest of the interface, which is lifted clear of the banner; a
// box resting above the section would otherwise cover it.
constexpr float kTallAboveY = 260;
// Below the section, the box keeps clear of the buttons under the map, which stand higher on all but a tall
// screen.
constexpr float kBelowY = -185;
// On a phone the box resting on the right keeps its tick on the screen as it pulses.
constexpr float kNarrowRightX = 48;
// The easy start helps with this many sections.
constexpr int kEasySections = 3;

int Section() {
    return playState.validGrids[0];
}

Heading CurrentHeading() {
    if (IsThisPuzzleLocked(Section())) {
        // With a tower on chapter 2, a locked section of chapter 3 is LaterChapter and cannot be
        // bought, while one of chapter 2 is Locked and shows its price.
        const bool later = AnyTower() && TextDataCreator::getTowerChapterNumberFromPuzzleNumber(Section()) !=
                                             GetTowerChapterOn(packState.puzzleplaying);
        return later ? Heading::LaterChapter : Heading::Locked;
    }
    const int status = GetStatusOfThisPuzzle(Section());
    return status == StatusComplete  ? Heading::Replay
           : status == StatusStarted ? Heading::InProgress
                                     : Heading::NotStarted;
}

std::string_view HeadingKey(Heading heading) {
    switch (heading) {
        case Heading::Locked: return "newpuzzleMess";
        case Heading::Replay: return "replaypuzzleMess";
        case Heading::LaterChapter: return "puzzlelockedMess";
        case Heading::NotStarted:
            // A section that is not started may already have words found in it, and then it is one
            // to continue, not a new one. Outside these two kinds, NotStarted reads as continuing
            // too.
            if ((AnyRaruriz() || AnyTower()) && WordsFoundIn(packState.puzzleplaying, Section()) == 0)
                return "newpuzzleMess";
            break;
        case Heading::InProgress: break;
    }
    return "continuewithpuzzleMess";
}

std::string InTokens(int cost) {
    return fmt::format("{} {}", cost, GetString(cost == 1 ? "tokenMess" : "tokensMess"));
}

std::string CostLine(const std::string& price) {
    return fmt::format("{} {}", GetString("costMess"), price);
}

std::string PriceLine(int cost) {
    // A price of 0 leaves the line empty instead of naming a cost of nothing.
    return cost == 0 ? std::string() : CostLine(InTokens(cost));
}

std::string OpeningLine(int cost) {
    // The first match wins: a free daily diamond, then payment by video, then the price in tokens.
    if (AnyNewDailyDiamond() && FreeNEWDailyDiamondAvailable == 1) return CostLine(GetString("freeMess"));
    if (Section() == grid.highlightaffordablepuzzle && grid.flashvideopuzzle)
        return CostLine(GetString("watchaddMess"));
    return PriceLine(cost);
}

int LettersToAssign(Packs pack) {
    switch (FamilyOf(pack)) {
        case PackFamily::Codewords: return CodewordNumbers;
        case PackFamily::Quotefalls:
            return TextDataCreator::GetSizeOfQuoteFallsGeneralPuzzle(Section(), pack);
        case PackFamily::WordSlide: return TextDataCreator::GetSizeOfWordSlideGeneralPuzzle(Section());
        // Stands for cryptograms, the one kind left here: ProgressLine deals with Seven Words and
        // crosswords itself.
        default: return TextDataCreator::GetSizeOfCryptogramsGeneralPuzzle();
    }
}

std::string ProgressLine() {
    const Packs pack = packState.puzzleplaying;
    const auto line = [](std::string_view key, int done, int total) {
        return fmt::format("{} {} / {}", GetString(key), done, total);
    };
    // Asked before the broader test below, because Seven Words counts whole words and not assigned
    // letters.
    if (AnySevenWords())
        return line("wordsfoundMess", CalculateNumWordsFoundFromPnum(Section()), SevenWordsWords);
    if (IsItANonCrosswordTypePuzzle())
        return line("lettersassignedMess", LettersAssigned(Section(), pack), LettersToAssign(pack));
    return line("wordsfoundMess", WordsFoundIn(pack, Section()),
                CalculateNumWordsInPuzzleFromPnum(Section()));
}

std::string DetailLine(Heading heading) {
    switch (heading) {
        case Heading::Locked: return OpeningLine(TextDataCreator::getTokenCost(Section()));
        case Heading::Replay: return PriceLine(costpertimedchallenge);
        case Heading::LaterChapter: return GetString("completechapterMess");
        default: return ProgressLine();
    }
}

// Rewrites texts that SwitchOnTitleBox has just set, so it has to run after them. Both prices come
// from the one token cost.
void OfferPrizeSection() {
    const int cost = TextDataCreator::getTokenCost(Section());
    titles.tokensCost->SetText(InTokens(cost));
    titles.coinsCost->SetText(fmt::format("{} {}", cost * Grid::kCoinsPerToken, GetString("coinsMess")));
    titles.titleboxdescription->SetText(GetString("prizepuzzleMess"));
    titles.titleboxCost->SetText(GetString("costMess"));
    // Above the "or" between the two buy buttons, which it would overlap lower down.
    titles.titleboxCost->SetLocalPositionY(-4);
}

void SwitchOnTitleBox(Heading heading, Vec2 aim) {
    // This shows every control in the box, so the hiding of single buttons has to follow it.
    titles.titleboxContainer->SetHiddenRecursive(false);
    titles.puzzleTitle.SetHidden(true);
    replayingpuzzle = heading == Heading::Replay;
    if (AnyNewDailyDiamond()) titles.puzzleTitle.SetText(touchthegrid());

    titles.titleboxaimXco = aim.x;
    titles.titleboxaimYco = aim.y;
    // The box starts at its resting height on the side where it will rest, so it only has to slide
    // sideways. An aim of x = 48 starts it at 700; one of 0 or less starts it at -700.
    titles.titleboxContainer->SetLocalPosition(aim.x > 0 ? kSlideFrom : -kSlideFrom, aim.y);

    titles.titleboxTitle->SetText(GetString(HeadingKey(heading)));
    titles.titleboxCost->SetText(DetailLine(heading));
    // Puts back the height and, on the next line, the description that a prize section may have
    // changed when the box was last open.
    titles.titleboxCost->SetLocalPositionY(18);
    titles.titleboxdescription->SetText("");

    const bool prize = heading == Heading::Locked && Section() == grid.prizepuzzle;
    if (prize) OfferPrizeSection();
    Nui::SetHiddenRecursive(
        {titles.titleboxbuyfortokensButton, titles.titleboxbuyforcoinsButton, titles.titleboxOr}, !prize);
    titles.titleboxtickButton->SetHidden(prize || heading == Heading::LaterChapter);
    titles.titleboxnewgameButton->SetHiddenRecursive(heading != Heading::Replay);
}

void HideBox() {
    titles.titleboxContainer->SetHiddenRecursive(true);
    titles.titleboxdismissedtime = engine::GameTime();
}

// BlinkCurrentIcon stops once the box is hidden and may have left the icon switched off, so the
// icons are set again.
void RestoreMapIcons() {
    Grid::SetMapModeIconTextures();
    Grid::ShowCurrentMapIcon();
}

// False when the player could not pay.
bool Enter(bool withTokens) {
    titles.puzzleTitle.SetHidden(false);
    Sfx::Play("fanfare2");
    // The choice of currency has to be in place before SetPuzzleMode runs, as its result tells
    // whether the payment went through.
    grid.payingwithtokens = withTokens;
    if (!Grid::SetPuzzleMode()) return false;
    // These open with nothing selected, and so with no keyboard or hints either.
    if (IsItANonCrosswordTypePuzzle() && !AnySevenWords()) ShowIdlePrompt();
    return true;
}

bool DeservesEasyStart() {
    const Packs pack = packState.puzzleplaying;
    return EasyFTUE && (pack == Packs::RARURIZ1 || pack == Packs::DAILYDIAMOND1) &&
           GetNumberOfSectionsCompleted() <= kEasySections;
}

// A crossword keeps its squares, since its replay has a table of its own. Every letter kind starts its replay
// unfinished, as its first move would make it anyway.
void EmptyLetterPuzzle() {
    const Packs pack = packState.puzzleplaying;
    switch (ActiveFamily()) {
        case PackFamily::Codewords: ReplayForCodewords(pack); break;
        case PackFamily::WordSlide: ReplayForWordSlide(pack); break;
        case PackFamily::Quotefalls: ReplayForQuotefalls(pack); break;
        case PackFamily::SevenWords: ZeroSevenWordsSolvedLettersStatus(Section(), pack); break;
        case PackFamily::Cryptograms: ZeroCryptogramsSolvedLettersStatus(Section(), pack); break;
        // Leaves before the status update, so a crossword keeps its status as well as its squares.
        default: return;
    }
    UpdateStatusOfCurrentPuzzle();
}

void BuyReplay() {
    // Checked before anything is emptied, so a refused replay leaves the finished puzzle as it
    // was. At a cost of 3, 2 tokens are refused and 3 are enough.
    if (Tokens < costpertimedchallenge) {
        Popup::ShowAtOnce(Popup::popupid::NOT_ENOUGH_TOKENS);
        return RestoreMapIcons();
    }
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_REPLAY_PUZZLE_START);
    // The stored letters are emptied and the replay is requested first, so that the words, grids,
    // letters and titles set up below start from the new state.
    EmptyLetterPuzzle();
    playState.TTStatus = ReplayStatus::Requested;
    Grid::setWordsForTT();
    Grid::updateValidGrids();
    Grid::getGridLetters();
    updateGridTitles();
    // SetTokens takes the new balance, not the charge: 10 tokens less a cost of 3 sets 7.
    SetTokens(Tokens - costpertimedchallenge);
}

}  // namespace

void OpenBoxForCurrentSection(Vec2 aim) {
    // ByScreen's last value is for a tall screen and its first for a tablet. A box aimed at (60,
    // 200) stays there on a tablet and rests at (48, 260) on a tall screen; one aimed at y = -150
    // moves to -185 except on a tall screen. An aim of exactly 0 is left alone.
    if (aim.y > 0) aim.y = ByScreen(aim.y, aim.y, kTallAboveY);
    if (aim.y < 0) aim.y = ByScreen(kBelowY, kBelowY, aim.y);
    if (aim.x > 0) aim.x = ByScreen(aim.x, kNarrowRightX, kNarrowRightX);
    SwitchOnTitleBox(CurrentHeading(), aim);
}

void dismissPuzzleSelectBox() {
    HideBox();
    titles.puzzleTitle.SetHidden(false);
}

void OnSectionBoxTick() {
    titles.puzzleTitle.SetHidden(false);
    grid.lookatanswers = false;
    if (AnyQuotefalls()) Grid::updateValidGrids();
    // The status is read again here, since the same tick both enters an unfinished section and
    // buys the replay of a finished one.
    if (GetStatusOfThisPuzzle(Section()) == StatusComplete) {
        BuyReplay();
    } else if (Enter(true) && DeservesEasyStart()) {
        Grid::InitiateQuickStart();
    }
    // Closes the box even when the payment failed. The title was already shown above, so HideBox
    // is enough.
    HideBox();
}

void OnBuyForTokens() {
    FrontEnd::VibrateForButtonPress();
    Enter(true);
    HideBox();
}

void OnBuyForCoins() {
    FrontEnd::VibrateForButtonPress();
    grid.lookatanswers = false;
    Enter(false);
    HideBox();
}

void OnLookAtAnswers() {
    Sfx::Play("select");
    FrontEnd::VibrateForButtonPress();
    titles.puzzleTitle.SetText(touchthegrid());
    dismissPuzzleSelectBox();
    RestoreMapIcons();
    // Set before SetPuzzleMode, so that the puzzle opens with the answers already asked for.
    grid.lookatanswers = true;
    if (AnyCryptograms()) {
        // Completed first and read afterwards, so that the grid's letters are those of the
        // finished cryptogram.
        CompletePuzzle(Section(), packState.puzzleplaying);
        Grid::getGridLetters();
    }
    Grid::SetPuzzleMode();
}

void OnSectionBoxClose() {
    Sfx::Play("xbutton");
    FrontEnd::VibrateForButtonPress();
    HideBox();
    RestoreMapIcons();
    // On a tablet the next-puzzle button stands where the title does.
    if (Example::GetScreenType() != Example::ScreenType::FAT || grid.nextpuzzlebutton->hidden())
        titles.puzzleTitle.SetHidden(false);
    info.suppressnextpuzzlebutton = false;
}

void SetUpQuoteFallAuthor(int pnum, Packs packid) {
    // Other kinds get an empty text, so the author of an earlier quote does not linger. The test
    // looks at the active pack, while the author is looked up by packid.
    titles.quotefallauthor.SetText(AnyQuotefalls() ? TextDataCreator::GetQuoteFallAuthorGeneral(pnum, packid)
                                                   : "");
    titles.quotefallauthor.label->SetLocalPositionY(titles.TitlesBoxOffset + 300);
}

}  // namespace Titles

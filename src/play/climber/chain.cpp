// Draws the part of the chain that is in view, with the answer's slots and the nearest prize.
#include "play/climber/chain.h"

#include <algorithm>
#include <utility>

#include "data/event_state.h"
#include "data/store/climber.h"
#include "engine/clock.h"
#include "play/grid.h"
#include "popups/popup.h"
#include "progress/event_progress.h"

namespace Grid {
namespace {

using PlayerProgress::CrosswordClimberClueOn;

// The window is 13 columns by 25 rows. With 14 rows above the centre row, 10 are left below it.
constexpr int kColumns = 13;
constexpr int kRows = 25;
constexpr int kRowsAboveCentre = 14;
// Lower numbers lie higher up the chain. Around clue 30, clues 21 to 38 are laid out.
constexpr int kCluesAbove = 9;
constexpr int kCluesBelow = 8;
// Behind the masks.
constexpr float kCellDepth = 15;
constexpr float kSmallPrizeRise = 190;
constexpr float kBigPrizeRise = 380;
constexpr float kSmallPrizeScale = 0.5f;

// The cells in view: 0 for none, a space for an empty one, or a letter.
std::array<char, kColumns * kRows> cdrawflagsc{};
// The chain row that the first row of cdrawflagsc stands for. It changes only together with the
// cells, so DrawCells can still place them correctly after the view has moved on.
int topRow = 0;
float smallPrizeYco = 0;
float SpecialBigPrizeYco = 0;
// The prizes' swing.
float ccrcnt = 0;

// From a place in the chain, in screen units, to the moving container.
Vec2 InView(Vec2 place) {
    // Flips y, as the chain counts downwards and the container upwards. With the view at y 1130, a
    // cell in row 18 lies at 18 * 56.5 = 1017 and so appears 113 above the centre.
    return {place.x - grid.crosswordclimberscreen.x, grid.crosswordclimberscreen.y - place.y};
}

Vec2 InView(ChainCell cell) {
    return InView(Vec2(cell.x, cell.y) * kChainPitch);
}

// Lays the clues around the centred one into the window. With the view at y 1130 the centre row is
// 20, so topRow becomes 6 and rows 6 to 30 are kept. Numbers outside the event give clues without
// letters and add nothing.
void FillCells() {
    cdrawflagsc.fill(0);
    topRow = engine::ToInt(grid.crosswordclimberscreen.y / kChainPitch) - kRowsAboveCentre;
    // The chain is climbed towards clue 0, so higher numbers are already solved and show their
    // letters. During a move the clue just answered shows them too, because PlaceSlots hides the
    // slots that held them.
    const int firstSolved = CrosswordClimberClueOn + (IsClimberMoving() && !IsClimberIntro() ? 0 : 1);
    const int centred = CurrentClimberClue();
    for (int number = centred - kCluesAbove; number <= centred + kCluesBelow; ++number) {
        const ChainClue clue(number);
        for (int place = 0; place < clue.length(); ++place) {
            const ChainCell cell = clue.Cell(place);
            const int row = cell.y - topRow;
            if (row < 0 || row >= kRows || cell.x < 0 || cell.x >= kColumns) continue;
            char& shown = cdrawflagsc[row * kColumns + cell.x];
            // Numbers rise through the loop, so where an unsolved clue crosses a solved one the
            // letter replaces the space laid down earlier.
            if (number >= firstSolved) shown = clue.answer[place];
            if (shown == 0) shown = ' ';
        }
    }
}

// Runs in every frame, as the cells slide with the view while their contents wait for a Redraw.
// Sprites are handed out afresh each time, in window order.
void DrawCells() {
    // The cells are no controls, so they do not rise with the root.
    const Vec2 container = grid.SpecialModePuzzleContainer->position();
    const FontSheet& font = SpriteExample::instance()->fontSheet();
    std::size_t used = 0;
    float sumX = 0;
    for (int index = 0; index < std::ssize(cdrawflagsc); ++index) {
        // Cells beyond the number of sprites are left out.
        if (cdrawflagsc[index] == 0 || used == grid.SpecialModeSquaresAsSprite.size()) continue;
        const Vec2 at = InView(ChainCell{index % kColumns, index / kColumns + topRow});
        grid.SpecialModeSquaresAsSprite[used]->SetLocalPosition(Vec3(container + at, kCellDepth));
        grid.SpecialModeTextAsSprite[used]->SetLocalPosition(Vec3(container + at, kCellDepth));
        grid.SpecialModeTextAsSprite[used]->SetGlyph(*font.GetChar(cdrawflagsc[index]));
        sumX += at.x;
        ++used;
    }
    grid.ccaveragexsum = used > 0 ? sumX / used : 0;
    for (std::size_t index = 0; index < grid.SpecialModeSquaresAsSprite.size(); ++index) {
        grid.SpecialModeSquaresAsSprite[index]->SetActive(index < used);
        grid.SpecialModeTextAsSprite[index]->SetActive(index < used);
    }
}

// Lays the slots over the cells of the current clue. They show only while it can be answered, and
// those past its last letter stay hidden.
void PlaceSlots() {
    const ChainClue clue(CurrentClimberClue());
    const bool answering = !IsClimberIntro() && !IsClimberMoving();
    for (int slot = 0; slot < std::ssize(grid.SpecialModeButtons); ++slot) {
        grid.SpecialModeButtons[slot]->SetHiddenRecursive(!answering || slot >= clue.length());
        grid.SpecialModeButtons[slot]->SetLocalPosition(InView(clue.Cell(slot)));
    }
    CCanswergiventoputtontext();
}

// Only the nearest prize is shown. Each stands above the clue that wins it.
void PlacePrize() {
    // Rounds to the nearest multiple of 20, with halves going up the chain: clue 31 gives 40 / 20
    // * 20 = 40, but clue 30 gives 39 / 20 * 20 = 20. From clue 10 on it gives 0, the big prize.
    const int prizeClue = (CurrentClimberClue() + kCluesPerPrize / 2 - 1) / kCluesPerPrize * kCluesPerPrize;
    const bool big = prizeClue == 0;
    const bool inChain = prizeClue < TextDataCreator::GetCrosswordClimberNumberOfClues();
    grid.SpecialBigPrize->SetHidden(!big);
    // A prize below the player's own clue has been passed already. At clue 35 the nearest is 40,
    // which is therefore hidden. The test uses the player's clue and not the centred one, since
    // the intro flies past other clues.
    Nui::SetHidden({grid.SpecialMiniPrize, grid.SpecialMiniPrizeConnectingLine},
                   big || !inChain || CrosswordClimberClueOn < prizeClue);
    if (!inChain) return;

    const Vec2 at = InView(ChainClue(prizeClue).Centre());
    (big ? grid.SpecialBigPrize : grid.SpecialMiniPrize)->SetLocalPositionX(at.x);
    // Only the resting heights are kept here; EnlargeCCPrizes adds the movement to them in every
    // frame.
    SpecialBigPrizeYco = at.y + kBigPrizeRise;
    smallPrizeYco = at.y + kSmallPrizeRise;
}

// Showing the container shows everything in it, so this has to come before the steps that hide the
// intro's controls, the spare slots and the prizes again.
void Redraw() {
    grid.gridtouch->SetDisabledRecursive(true);
    grid.SpecialModeContainer->SetHiddenRecursive(false);
    grid.SpecialTopMaskAsSprite->SetActive(true);
    grid.SpecialBottomMaskAsSprite->SetActive(true);
    Nui::SetHiddenRecursive({grid.timelefttext, grid.playnowButton}, !IsClimberIntro());
    FillCells();
    PlaceSlots();
    PlacePrize();
}

// The popups' gift box stands in for the prize that is about to be won, ready to fly off.
void CoverWithGiftBox(const NuiPicture& prize) {
    NuiMultiPicture& box = *popup.StreakOverlayPrize;
    box.SetPosition(prize.position());
    box.SetScale(prize.scale());
    box.SetLocalRotation(prize.localRotation());
    box.SetColour(engine::kWhite);
    box.SetTextureIndex(Popup::GiftClosed);
    box.SetHidden(false);
}

}  // namespace

// An unknown number leaves the start at 0, 0 and the answer empty, so length() is 0 and Covers is
// false for every cell. Answers are cut to the number of slots, so a place below length() is also
// a valid slot.
ChainClue::ChainClue(int number) : downflag(number % 2 != 0) {
    if (number < 0 || number >= TextDataCreator::GetCrosswordClimberNumberOfClues()) return;
    start = {TextDataCreator::GetCrosswordClimberClueX(number),
             TextDataCreator::GetCrosswordClimberClueY(number)};
    answer = TextDataCreator::GetCrosswordClimberAnswer(number).substr(0, grid.SpecialModeButtons.size());
}

ChainCell ChainClue::Cell(int place) const {
    return downflag ? ChainCell{start.x, start.y + place} : ChainCell{start.x + place, start.y};
}

// The place is measured along the clue's own direction only, so the last comparison checks the
// other one. For a down clue from 4, 10 with five letters, the cell 5, 12 gives place 2, but
// Cell(2) is 4, 12 and the answer is false.
bool ChainClue::Covers(ChainCell cell) const {
    const int place = downflag ? cell.y - start.y : cell.x - start.x;
    return place >= 0 && place < length() && Cell(place) == cell;
}

// Halfway between the first and last cells: five letters across from 2, 10 end at 6, 10, so the
// centre is 4, 10, or 226, 565 in screen units.
Vec2 ChainClue::Centre() const {
    const ChainCell end = Cell(length() - 1);
    return Vec2(start.x + end.x, start.y + end.y) / 2.f * kChainPitch;
}

void CrosswordClimberScrollAroundGrid() {
    grid.SpecialTopMaskAsSprite->node().parent()->SetLocalPosition(Vec3(0));
    // The exchange stands first so that the request is cleared whether or not the container is
    // hidden. A hidden container means that the climber is not on show yet and needs a full
    // Redraw.
    if (std::exchange(grid.climberNeedsRedraw, false) || grid.SpecialModeContainer->hidden()) Redraw();
    DrawCells();
}

// Has to follow CrosswordClimberScrollAroundGrid, whose Redraw sets the heights used here. On a
// prize's own clue the small prize grows from 0.5 to 0.7 within a second, rising 20 units as it
// does; elsewhere it goes straight back to 0.5.
void EnlargeCCPrizes() {
    NuiPicture& prize = *grid.SpecialMiniPrize;
    const bool withinReach = !IsClimberIntro() && CrosswordClimberClueOn % kCluesPerPrize == 0;
    const float scale =
        withinReach ? std::min(prize.scale().x + 0.2f * engine::DeltaTime(), 0.7f) : kSmallPrizeScale;
    prize.SetScale(scale);
    prize.SetLocalPositionY(smallPrizeYco + (scale - kSmallPrizeScale) * 100);
    grid.SpecialMiniPrizeConnectingLine->SetLocalPosition(prize.localPosition() - Vec2(0, 108));

    // The phase is added up frame by frame, so the swing quickens from 2 to 6 without a jump.
    ccrcnt += (withinReach ? 6 : 2) * engine::DeltaTime();
    prize.SetLocalRotation(std::sin(ccrcnt) * 10);
    grid.SpecialBigPrize->SetLocalRotation(std::sin(ccrcnt) * 10);
    grid.SpecialBigPrize->SetLocalPositionY(SpecialBigPrizeYco + ClimberBob(20));
    // Comes last because the box copies the position, scale and rotation just set. Clue 0 is left
    // out, as its prize is the big one.
    if (withinReach && CrosswordClimberClueOn != 0 && !popup.doingPopup) CoverWithGiftBox(prize);
}

}  // namespace Grid

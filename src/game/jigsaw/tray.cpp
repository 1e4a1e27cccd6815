// The tray under the board: three places onto a row of slots, two arrows, a message and the way out.
#include <algorithm>

#include "data/pack_state.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/effects/haptics.h"
#include "game/events/events.h"
#include "game/events/three_jigsaw_event.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/sfx.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/completion.h"

namespace Jigsaw {
namespace {

using TextHandler::GetString;

// At the board's scale 1.
constexpr float kSlotPitch = 240;
// A drop rather than a position: LayOutTray subtracts it from the board's own height, so the tray
// follows the board.
constexpr float kTrayDrop = 680;
constexpr float kTrayScale = 0.635f;
constexpr float kTextScale = 1.25f;
constexpr float kMaskDepth = 7;
constexpr float kScrollSpeed = 8;

// Start and end of the scroll under way. ScrollTo sets both and ScrollTray blends between them.
float trayorigxco = 0;
float trayxcoaim = 0;
// Runs from 0 to 1; 0 while the tray is still.
float traysxcomovecontrol = 0;
// Whether the last sort found the jigsaw complete. The fanfare sounds on the change to complete,
// not on each sort after it.
bool completefanfare = false;

// The furthest the row may scroll: with three places and seven pieces, slot 4 is the last that can
// stand on the left. With too few pieces to fill the places it is 0, which also keeps the range in
// OnArrow valid for std::clamp.
int LastLeftSlot() {
    return std::max(static_cast<int>(jigsaw.whatsinthetray.size()) - kTrayPlaces, 0);
}

// The slot number changes at once, while the row itself follows frame by frame in ScrollTray.
// Starting from the current trayxco lets a new scroll take over from an unfinished one without a
// jump. Slot 2 at board scale 1 aims at -480.
void ScrollTo(int leftSlot) {
    jigsaw.trayslotcurrentlyshowninleftplace = leftSlot;
    trayorigxco = jigsaw.trayxco;
    trayxcoaim = -leftSlot * kSlotPitch * jigsaw.storessize;
    // Any value but 0 marks the tray as moving, and this one is small enough to begin at the start
    // of the curve.
    traysxcomovecontrol = 0.0001f;
}

void OnArrow(int step) {
    // A tap during a scroll is dropped, so each scroll started by an arrow begins from a tray at
    // rest.
    if (traysxcomovecontrol != 0) return;
    ScrollTo(std::clamp(jigsaw.trayslotcurrentlyshowninleftplace + step, 0, LastLeftSlot()));
    SwitchOnOffTrayArrows();
}

void OnOkay() {
    Sfx::Play("selectletter");
    PlayerProgress::suppressbanners = 0;
    packState.puzzleplaying = Packs::NONE;
    DisableJigsawTouch();
    SwitchOffJigsawGraphics();
    Popup::HideQuotefallAuthor();
    Popup::HideModeTitles();
    // With a reward owed the reward popup is queued and the return to the start menu is not made
    // here.
    if (IsRewardOwed()) {
        example.DelayOnTapjoyPlacementOnBootup = -5;
        Popup::QueueAPopup(Popup::popupid::SHOW_JIGSAW_REWARD, true);
    } else {
        Popup::ReturnToStartMenu();
        PlayerProgress::CleanUpAfterReturnToMap();
    }
}

std::string IntroMessage() {
    if (!jigsaw.doingthreejigsaw) return GetString("jigsawintroMess");
    // Three-jigsaws are numbered from 0, so the first one is shown as 1.
    return engine::ReplaceAll(GetString("threejigsawintroMess"), "[X]",
                              std::to_string(jigsaw.whichthreejigsawactive + 1));
}

const std::string& ClosingMessage() {
    return GetString(jigsaw.doingthreejigsaw ? ThreeJigsawEvent::getJigsawMessageString()
                                             : Events::getJigsawMessageString());
}

void ShowMessage(const std::string& text, float y, float scale) {
    const float size = kTextScale * jigsaw.storessize;
    jigsaw.traymessage->SetText(text);
    jigsaw.traymessage->SetWidth(700 * jigsaw.storessize);
    jigsaw.traymessage->SetLocalPositionY(y * size);
    jigsaw.traymessage->SetScale(scale * size);
    jigsaw.traymessage->SetHidden(false);
}

}  // namespace

void CreateTray(const Nui::Builder& ui) {
    jigsaw.traypicture = ui.Picture(
        {.id = "traypicture", .layer = example.backgroundBlendRenderer, .frame = "Tray.png", .depth = 12});

    // Everything built from here on hangs under the tray's picture, so its positions are relative
    // to the tray.
    Nui::Builder tray = ui.Under(jigsaw.traypicture);
    tray.textColour = Popup::textblue;
    tray.downColour = Nui::kMidGrey;
    tray.beforeTap = FrontEnd::VibrateForButtonPress;
    jigsaw.traymessage =
        tray.FlowingText({.id = "traymessage", .width = 450, .depth = 4, .lineSpacing = 0.75f});
    jigsaw.okaybutton =
        tray.Button({.id = "okaybutton", .frame = "Button_HUD_A.png", .depth = 5, .onTap = OnOkay});
    jigsaw.okaymessage = tray.Under(jigsaw.okaybutton).Text({.id = "okaymessage", .depth = 4});
    // Both arrows use the same picture. LayOutTray turns the right one round with a negative x
    // scale.
    jigsaw.leftarrowbutton = tray.Button(
        {.id = "leftarrowbutton", .frame = "Button_Back.png", .depth = 1, .onTap = [] { OnArrow(-1); }});
    jigsaw.rightarrowbutton = tray.Button(
        {.id = "rightarrowbutton", .frame = "Button_Back.png", .depth = 1, .onTap = [] { OnArrow(1); }});
}

// Needs the controls from CreateTray and both masks to exist. It works from the board's current
// size and height, so it has to run again when either changes.
void LayOutTray(bool shown) {
    const float board = jigsaw.storessize;
    const float y = jigsaw.storeyadd - kTrayDrop * board;
    const float trayScale = kTrayScale * board;
    jigsaw.traypicture->SetLocalPositionY(y);
    jigsaw.traypicture->SetScale(trayScale);
    jigsaw.traypicture->SetHidden(!shown);

    for (const float side : {-1.f, 1.f}) {
        NuiButton* arrow = side < 0 ? jigsaw.leftarrowbutton : jigsaw.rightarrowbutton;
        arrow->SetLocalPositionX(side * 560 * trayScale);
        arrow->SetScale(2.5f * trayScale * Vec2(-side, 1));
        VkSprite* mask = side < 0 ? jigsaw.LeftTrayMask : jigsaw.RightTrayMask;
        // The masks are placed in the board's space, not the tray's, so they take the tray's y and
        // are switched on and off separately.
        mask->SetLocalPosition(side * 612 * board, y, kMaskDepth);
        mask->SetLocalScale(4 * board, 2 * board);
        mask->SetActive(shown);
    }

    const float size = kTextScale * board;
    jigsaw.okaybutton->SetLocalPositionY(-70 * size);
    jigsaw.okaybutton->SetScale(size);
    jigsaw.okaymessage->SetLocalPositionY(32 * size);
    jigsaw.okaymessage->SetScale(0.625f * size);

    // A new layout puts the row back at its first slot and drops any scroll under way, whose aim
    // was worked out for the old board size.
    jigsaw.trayslotcurrentlyshowninleftplace = 0;
    jigsaw.trayxco = 0;
    traysxcomovecontrol = 0;
}

// Rebuilds the tray from the status of the pieces, then brings the scroll, the arrows, the message
// and the button into line with it. Call it after a piece enters or leaves the tray.
void SortOuttheTray() {
    const bool complete = IsJigsawComplete();
    if (complete && !completefanfare) Sfx::Play("fanfare3");
    completefanfare = complete;

    jigsaw.whatsinthetray.clear();
    // Pieces are added in rising order, so the row is sorted by piece number and holds no piece
    // twice.
    for (int piece = 0; piece < jigsaw.NumJigsawPieces; ++piece) {
        if (CurrentPieces()[piece] == piecestatus::IN_TRAY) jigsaw.whatsinthetray.push_back(piece);
    }
    // A shorter row can leave the left place too far along. With three places, going from seven
    // pieces to six while slot 4 is on the left scrolls back to slot 3. The arrows come after this
    // because they depend on the new slot.
    if (jigsaw.trayslotcurrentlyshowninleftplace > LastLeftSlot()) ScrollTo(LastLeftSlot());
    SwitchOnOffTrayArrows();

    const bool empty = jigsaw.whatsinthetray.empty();
    // Completion is tested first because a finished jigsaw also leaves the tray empty. The
    // introduction is for an empty tray with the jigsaw still unfinished.
    if (complete) {
        ShowMessage(ClosingMessage(), 118, 0.425f);
    } else if (empty) {
        ShowMessage(IntroMessage(), 118, 0.5f);
    } else {
        ShowMessage(GetString("jigsawinstructionsMess"), 120, 0.5f);
    }
    jigsaw.okaymessage->SetText(GetString(complete ? "continueMess" : "okayMess"));
    jigsaw.okaybutton->SetHiddenRecursive(!empty);
    // Reads the popup state once, so the button keeps this setting until the next sort.
    jigsaw.okaybutton->SetDisabledRecursive(popup.doingPopup);
}

// A row that fits in the places has 0 as both its first and its last left slot, so both arrows are
// hidden.
void SwitchOnOffTrayArrows() {
    jigsaw.leftarrowbutton->SetHidden(jigsaw.trayslotcurrentlyshowninleftplace == 0);
    jigsaw.rightarrowbutton->SetHidden(jigsaw.trayslotcurrentlyshowninleftplace >= LastLeftSlot());
}

void ScrollTray() {
    if (traysxcomovecontrol == 0) return;
    // The step grows with the frame time, so the length of a scroll does not depend on the frame
    // rate.
    traysxcomovecontrol += kScrollSpeed * engine::DeltaTime();
    // The cosine eases the row in and out: the blend is near 0 at the start, about 0.5 halfway and
    // near 1 at the end.
    jigsaw.trayxco = std::lerp(trayorigxco, trayxcoaim, (1 - std::cos(3.1457f * traysxcomovecontrol)) / 2);
    if (traysxcomovecontrol < 1) return;
    // The last step can carry the control past 1, so the row is set exactly on its aim.
    jigsaw.trayxco = trayxcoaim;
    traysxcomovecontrol = 0;
}

// A piece that is not in the tray gives 0, the same as the piece in the first slot, so check its
// status first if the difference matters.
int FindTraySlotForPiece(int piece) {
    const auto found = std::ranges::find(jigsaw.whatsinthetray, piece);
    return found == jigsaw.whatsinthetray.end() ? 0 : static_cast<int>(found - jigsaw.whatsinthetray.begin());
}

// At board scale 1 an unscrolled row puts slots 0, 1 and 2 at x -240, 0 and 240. Scrolled to slot
// 2, trayxco is -480 and slot 2 itself stands at -240, the left place.
Vec2 SlotPosition(int slot) {
    const int width = jigsaw.PiecesPointer->piecewidth;
    const float raised = width == kSmallBlock ? 30 : width == kMediumBlock ? 20 : 0;
    const float pitch = kSlotPitch * jigsaw.storessize;
    return {jigsaw.trayxco + pitch * (slot - 1), jigsaw.pictureblocks[0].home.y - pitch + raised};
}

// Larger pieces are shrunk more to fit the same slot pitch. Any width other than small or medium
// takes the half size.
float TrayScale() {
    const int width = jigsaw.PiecesPointer->piecewidth;
    return width == kSmallBlock ? 1 : width == kMediumBlock ? 0.7f : 0.5f;
}

}  // namespace Jigsaw

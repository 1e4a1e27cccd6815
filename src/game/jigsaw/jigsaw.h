// The jigsaw of the events. Pieces are earned one by one into a tray and dragged onto the board; a whole
// picture pays the event's reward. One board serves the timed event's single jigsaw and the three jigsaws.
// The pieces' states are in eventState.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/event_state.h"
#include "game/jigsaw/layouts.h"
#include "toolkit/build.h"

namespace Jigsaw {

inline constexpr int kNoPiece = -1;
inline constexpr int kTrayPlaces = 3;
// A dragged piece rides above the finger, so that it can be seen.
inline constexpr float kLift = 200;
inline constexpr float kBoardDepth = 12;
inline constexpr Color kHalfWhite{1, 1, 1, 0.5f};

struct Model {
    // Which jigsaw is the current one. Every question below is about that one, and chooses its table first.
    bool doingthreejigsaw = false;
    int whichthreejigsawactive = 0;
    const PieceTable* PiecesPointer = nullptr;
    int NumJigsawPieces = 0;
};

// One block of the picture, and the board's square beneath its place.
struct pieces {
    VkSprite* pieceSprite = nullptr;
    VkSprite* tileSprite = nullptr;
    Vec2 home{0};
    // The square lies under the dragged piece.
    bool highlighted = false;
};

struct Board {
    NuiTouchArea* jigsawtouch = nullptr;
    VkSprite* JigsawSprite = nullptr;
    std::array<pieces, kMostBlocks> pictureblocks{};
    // The board's scale and height for this screen.
    float storessize = 1;
    float storeyadd = 0;

    int piecemoving = kNoPiece;
    // The lift out of the tray and the flight back, each from 0 to 1.
    float controlscaletomove = 0;
    float controlscaletodrop = 0;
    // The finger, from the tray's middle and at scale 1.
    Vec2 movinghandcoords{0};
};

struct Tray {
    NuiPicture* traypicture = nullptr;
    NuiFlowingText* traymessage = nullptr;
    NuiButton* okaybutton = nullptr;
    NuiText* okaymessage = nullptr;
    NuiButton* leftarrowbutton = nullptr;
    NuiButton* rightarrowbutton = nullptr;
    VkSprite* LeftTrayMask = nullptr;
    VkSprite* RightTrayMask = nullptr;

    // The piece in each slot.
    std::vector<int> whatsinthetray;
    int trayslotcurrentlyshowninleftplace = 0;
    float trayxco = 0;

    bool arrowstouched() const { return leftarrowbutton->isDown() || rightarrowbutton->isDown(); }
};

struct State : Model, Board, Tray {};

// The rules.

void SelectSingleJigsaw();
// Makes the first unfinished of the three jigsaws current, or else the last.
void flagsforthreejigsaw();
// Chooses the current jigsaw's table. With `carryon` it lays the board out, and with `docoords` shows it.
void FixCoordsOfAllJigsawSprites(bool docoords, bool carryon);
std::span<piecestatus> CurrentPieces();

bool IsJigsawComplete();
// The single-jigsaw event's picture, even while the three-jigsaw event's is the one set up.
bool IsSingleJigsawComplete();
// These two are false for the single jigsaw. The starting piece does not count as placed.
bool GotAllPieces();
bool NoPiecesPlaced();
// Puts the next piece of each running event into its tray. A jigsaw that got one becomes the current one.
bool AwardAJigsawPiece();
void LockPiece(int piece);

// A finished jigsaw's reward is owed, across restarts, until the page that pays it says so.
bool IsRewardOwed();
int GetJigsawReward();
void RewardWasPaid();
// Queues that page when a reward is owed and nothing else is on its way.
void OfferOwedReward();

// The board.

void Start();
void Update();
// Whether both the layout and the picture exist.
bool CanShow(int layout, std::string_view picture);
// From one block to the next, on the screen.
float BlockPitch();
void JigsawInitialiseScreen();
void SetCoordsAndSizesForJigsawSprites(const std::string& picture, bool docoords);
void SwitchOffJigsawGraphics();
void DisableJigsawTouch();

// The hand.

// The middle of the piece's place on the board.
Vec2 HomeOf(int piece);
void OnBoardTouched(const CustomTouch& touch);
void FollowTouch(const CustomTouch& touch);
void SetPieceInHand(int place);
// Ends a drag: the piece stays when it lies over its own place, and otherwise flies back.
void DropPiece();
// Puts a dragged or flying piece into the tray at once.
void ReturnLoosePieces();
void UpdateJigsawPieces();
void HighlightSquaresOnBoard();

// The tray.

void CreateTray(const Nui::Builder& ui);
void LayOutTray(bool shown);
void SortOuttheTray();
void SwitchOnOffTrayArrows();
void ScrollTray();
// 0 for a piece that is not in the tray.
int FindTraySlotForPiece(int piece);
Vec2 SlotPosition(int slot);
// Of the pieces in the tray.
float TrayScale();

}  // namespace Jigsaw

inline Jigsaw::State jigsaw;

// The strip's scroll position stands still throughout. Instead packsContainer moves, like a camera, while
// each tile travels from its start coordinate to its end coordinate.
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "frontend/front_end.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_of_the_hour.h"

namespace FrontEnd {
namespace {

// A stretch of ShowPackMedalAnimCounter.
struct Stage {
    float start;
    float end;

    bool Holds(float counter) const { return counter >= start && counter < end; }
    // The clamp gives 0 before the stage and 1 after it, so a movement can be worked out from the
    // counter at any time and then holds its final pose. For kFlight, 7 gives 0, 9 gives 0.5 and
    // 12 gives 1.
    float Progress(float counter) const { return std::clamp((counter - start) / (end - start), 0.f, 1.f); }
};

// The numbers are counter units, not seconds: kTurn, kFlight and kCloseUp run three times as fast
// as the rest, and packmedalspeed scales them all.
constexpr Stage kPan{0, 2};
constexpr Stage kTurn{2, 6};
constexpr Stage kSquash{6, 6.5f};
constexpr Stage kFirstBurst{5.75f, 7};
constexpr Stage kFlight{8, 10};
constexpr Stage kPanBack{12, 14};
constexpr Stage kCloseUp{14, 16};
constexpr Stage kBadge{16, 18};

// Set when a burst starts, so that BurstOnce acts on one frame only. Pose clears it during kFlight
// to allow the second burst.
bool havesetupsparkles = false;

// From 0 to 1, gently at both ends; and from 0 up to 1 and back.
float Ease(float progress) {
    return (1 - std::cos(engine::kPi * progress)) / 2;
}
float Arc(float progress) {
    return std::sin(engine::kPi * progress);
}

int Celebrated() {
    return packState.ShowPackMedalAnimWhichPack;
}

float TravelX(int index, float progress) {
    return frontEnd.xscroll +
           std::lerp(packState.packstartxcoords[index], packState.packendxcoords[index], Ease(progress));
}

void Travel(int index, float progress, float height) {
    frontEnd.PackButtons[index]->SetLocalPosition(TravelX(index, progress),
                                                  PackAdjustYco(height * Arc(progress)));
}

// The strip position of the family's next pack, or -1.
int FindPackToBringOn() {
    const Packs pack = packState.packorder[Celebrated()];
    return FamilyOf(pack + 1) == FamilyOf(pack) ? FindPackNum(pack + 1) : -1;
}

// To the tile, along with its flight, and back to where it stood.
void MoveCamera(float counter) {
    // This is 0 until 8, 1 from 10 to 12, and 0 again from 14. Once kPan is done the container
    // stands at minus the tile's own x, which keeps the tile centred all through its flight.
    const float away = kFlight.Progress(counter) - kPanBack.Progress(counter);
    frontEnd.packsContainer->SetLocalPositionX(-TravelX(Celebrated(), away) * Ease(kPan.Progress(counter)));
}

void TurnOver(float counter) {
    NuiMultiPicture* tile = frontEnd.PackButtons[Celebrated()];
    // One whole turn: the width goes 1, 0, -1, 0, 1 at counters 2, 3, 4, 5 and 6. The squash then
    // takes up to a tenth off it, leaving 0.9 at 6.25.
    const float turn = std::cos(2 * engine::kPi * kTurn.Progress(counter));
    tile->SetScale(turn - Arc(kSquash.Progress(counter)) / 10, 1);
    // The tile is edge-on at 3.
    if (counter > 3) tile->SetTextureIndex(kMedalFace);
}

void BurstOnce(float rise, float radius, float size) {
    if (std::exchange(havesetupsparkles, true)) return;
    SetupSparkles(0, frontEnd.PackButtons[Celebrated()]->localPositionY() + rise, radius, 1, size);
}

// The new medal flies to its place, and the old ones hop aside.
void AnimUpdatePackCoordsAndSize(float progress) {
    for (int index = 0; index < stripPackCount; ++index) {
        // A start below 0 marks an old medal, as open tiles start at 0 or more. The celebrated
        // tile still counts as open here and travels separately below.
        if (packState.packstartxcoords[index] < 0) Travel(index, progress, 20);
    }
    Travel(Celebrated(), progress, 400);
    // Ends at 0.5, the scale InitialPosOfPack gives a medal, so the next layout causes no jump.
    frontEnd.PackButtons[Celebrated()]->SetScale(1 - progress / 2);
}

void AnimUpdateRemainingPackCoords(float progress) {
    for (int index = 0; index < stripPackCount; ++index) {
        const float start = packState.packstartxcoords[index];
        const float end = packState.packendxcoords[index];
        if (start > 0 && end >= 0 && start != end) Travel(index, progress, 200);
    }
    // A pack that is brought on fills the vacated place, and the box keeps its x. Otherwise one
    // open tile fewer remains and the box closes up by a tile.
    const float gap = FindPackToBringOn() < 0 ? kTileStep * Ease(progress) : 0;
    frontEnd.RightComingSoonBox->SetLocalPosition(
        frontEnd.xscroll + kTileStep * (frontEnd.numopenpacks - 1) + kComingSoonGap - gap,
        200 * Arc(progress));
}

void AnimNewPackEnlarging(int index, float progress) {
    NuiMultiPicture* tile = frontEnd.PackButtons[index];
    tile->SetHidden(false);
    tile->SetScale(progress);
    // Replaces the x that AnimUpdateRemainingPackCoords may have set just before, so that the tile
    // grows at its end place instead of sliding there. Pose has to call the two in that order.
    tile->SetLocalPositionX(TravelX(index, 1));
    if (progress <= 0.5f) return;

    NuiContainer* extras = frontEnd.PackExtrasContainer[index];
    if (extras->hidden()) extras->SetHiddenRecursive(false);
    const std::initializer_list<NuiBaseControl*> fading{frontEnd.PackPackNumberPicture[index],
                                                        frontEnd.PackPackNumberText[index],
                                                        frontEnd.PackInfo[index],
                                                        frontEnd.PackName[index],
                                                        frontEnd.PackHundreds[index],
                                                        frontEnd.PackTens[index],
                                                        frontEnd.PackUnits[index],
                                                        frontEnd.PackSlash[index],
                                                        frontEnd.Pack100[index],
                                                        frontEnd.Pack10[index],
                                                        frontEnd.Pack1[index]};
    // A progress of 0.75 gives 0.5, and the last frame leaves 1, which matters because the layout
    // does not reset alpha. The badge pointers are set, since this pack is never the first of its
    // family.
    for (NuiBaseControl* control : fading) control->SetAlpha((progress - 0.5f) * 2);
}

void AnimPackNumber(int index, float counter) {
    const float swing = counter < kBadge.start ? 15 : 5 * (1 - kBadge.Progress(counter));
    frontEnd.PackPackNumberPicture[index]->SetLocalRotation(swing * std::sin(10 * engine::GameTime()));
}

void Pose(float counter) {
    // From the turn on, this animation owns the tiles' positions; setuppositionsofpacksprites
    // would put them back in their places.
    frontEnd.suppresspositionsupdate = counter >= kTurn.start;
    MoveCamera(counter);
    if (counter < kFlight.start) {
        TurnOver(counter);
    } else {
        frontEnd.PackButtons[Celebrated()]->SetTextureIndex(kMedalFace);
        AnimUpdatePackCoordsAndSize(kFlight.Progress(counter));
    }

    if (kFirstBurst.Holds(counter)) BurstOnce(10, 160, 1);
    if (kFlight.Holds(counter)) havesetupsparkles = false;
    if (counter >= kFlight.end) BurstOnce(5, 80, 0.5f);

    if (counter < kCloseUp.start) return;
    AnimUpdateRemainingPackCoords(kCloseUp.Progress(counter));
    if (const int next = FindPackToBringOn(); next >= 0) {
        AnimNewPackEnlarging(next, kCloseUp.Progress(counter));
        AnimPackNumber(next, counter);
    }
}

void Finish() {
    EnableFrontEndButtons();
    // Must precede the layout, which works out the start coordinates anew. The layout also returns
    // the container to 0, and this scroll takes over its offset, so the picture does not jump.
    frontEnd.xscroll = -packState.packstartxcoords[Celebrated()];
    // Makes the layout count the pack as a medal and look for another one to celebrate.
    PlayerProgress::SetCompleteAnimShown(packState.packorder[Celebrated()]);
    LayOutStripForCelebration();
    if (frontEnd.ShowPackMedalAnim) frontEnd.packmedalspeed = std::min(1.8f, frontEnd.packmedalspeed + 0.2f);
}

}  // namespace

void UpdateShowPackMedalAnimation() {
    if (!frontEnd.ShowPackMedalAnim) return;

    float& counter = frontEnd.ShowPackMedalAnimCounter;
    const bool brisk = kTurn.Holds(counter) || kFlight.Holds(counter) || kCloseUp.Holds(counter);
    counter += engine::DeltaTime() * frontEnd.packmedalspeed * (brisk ? 3 : 1);
    Pose(counter);
    if (counter >= kBadge.end) Finish();

    // The celebration goes on behind other screens, where it must not show its tiles.
    if (frontEnd.mainmenuContainer->hidden()) frontEnd.mainmenuContainer->SetHiddenRecursive(true);
}

void LayOutStripForCelebration() {
    // Comes first because it decides whether a celebration is pending, and for which tile.
    setupinitialpositionsandstatusofpacks();
    frontEnd.suppresspositionsupdate = false;
    frontEnd.packsContainer->SetLocalPositionX(0);
    if (frontEnd.ShowPackMedalAnim) {
        havesetupsparkles = false;
        DisableFrontEndButtons();
        frontEnd.PackExtrasContainer[Celebrated()]->SetHiddenRecursive(true);
    }
    DealWithPackSprites();
    PlayerProgress::CheckForUpdateToPuzzleoftheDay();
}

}  // namespace FrontEnd

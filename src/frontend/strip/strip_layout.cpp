/*
 * Decides where each pack stands on the strip and how far the strip can scroll. The layout,
 * setupinitialpositionsandstatusofpacks, sorts the visible packs into openpacks and beatenpacks; a
 * pack's place in its list gives its x, open tiles running right from 0 and medals running left.
 * It also sets the counts and scroll limits that the placing and scrolling functions read, so it
 * has to run before them. The start and end coordinates it works out drive the celebration, during
 * which suppresspositionsupdate stops normal placing and scrolling.
 */
#include <algorithm>
#include <cmath>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "play/grid.h"
#include "progress/pack_completion.h"

namespace FrontEnd {
namespace {

// Has to stay negative: the celebration tells medals from open tiles by the sign of their x.
constexpr float kFirstMedalX = -295;
constexpr float kDotStep = 50;
// How far left of the centre the last tile may be pulled.
constexpr float kEndOverhang = 200;

float OpenX(int place) {
    return kTileStep * place;
}
float MedalX(int place) {
    return kFirstMedalX - kMedalStep * place;
}

NuiMultiPicture* TileOf(Packs pack) {
    return frontEnd.PackButtons[FindPackNum(pack)];
}

// A beaten pack whose celebration has not been shown still counts as open.
bool IsMedal(Packs pack) {
    return PlayerProgress::IsCompleteAnimShown(pack) && PlayerProgress::IsPackBeaten(pack);
}

// Unused entries of the lists hold NONE, so a search for NONE would find an empty place; hence the
// extra test.
std::optional<int> PlaceIn(const std::array<Packs, stripTableSize>& list, Packs pack) {
    const auto found = std::ranges::find(list, pack);
    if (pack == Packs::NONE || found == list.end()) return std::nullopt;
    return found - list.begin();
}

// Takes the first beaten, visible pack in strip order whose celebration has not been shown.
// Visibility is asked through the previous pack, as IsNextPackVisible answers for the one after
// its argument. The counter goes back to 0, so a layout during a celebration starts it again.
void FindShowPackMedalAnimWhichPack() {
    const auto pending = std::ranges::find_if(packState.packorder, [](Packs pack) {
        return !PlayerProgress::IsCompleteAnimShown(pack) && PlayerProgress::IsPackBeaten(pack) &&
               PlayerProgress::IsNextPackVisible(PreviousPack(pack));
    });
    frontEnd.ShowPackMedalAnim = pending != packState.packorder.end();
    frontEnd.ShowPackMedalAnimCounter = 0;
    packState.ShowPackMedalAnimWhichPack =
        frontEnd.ShowPackMedalAnim ? pending - packState.packorder.begin() : 0;
}

// In both passes a pack that is not on show shares the x of the next one that is.
void workoutstartxcoordsofbuttons() {
    int open = 0;
    int medals = 0;
    for (int index = 0; index < stripPackCount; ++index) {
        const Packs pack = packState.packorder[index];
        const bool medal = IsMedal(pack);
        // With A and C on show and B not, all open, A gets 0 while B and C both get kTileStep.
        packState.packstartxcoords[index] = medal ? MedalX(medals) : OpenX(open);
        if (PlayerProgress::IsNextPackVisible(PreviousPack(pack))) ++(medal ? medals : open);
    }
}

// A medal that is not on show takes no place of its own here either, so that the celebration ends where the
// next layout puts the medals.
void workoutendxcoordsofbuttons() {
    int open = 0;
    int medals = 0;
    for (int index = 0; index < stripPackCount; ++index) {
        const Packs pack = packState.packorder[index];
        // Counting the pending pack as a medal already closes the gap it leaves. With three open
        // tiles and the first pending, the others end at places 0 and 1, unless a pack that newly
        // becomes visible takes a place before them. Old medals later in strip order move one
        // place left.
        const bool pending = frontEnd.ShowPackMedalAnim && index == packState.ShowPackMedalAnimWhichPack;
        const bool medal = pending || IsMedal(pack);
        packState.visiblepacks[index] = PlayerProgress::WillNextPackBeVisibleAfterAnim(PreviousPack(pack));
        packState.packendxcoords[index] = medal ? MedalX(medals) : OpenX(open);
        if (packState.visiblepacks[index]) ++(medal ? medals : open);
    }
}

void InitialPosOfPack(int index) {
    const Packs pack = packState.packorder[index];
    const bool visible = PlayerProgress::IsNextPackVisible(PreviousPack(pack));
    const bool medal = IsMedal(pack);
    NuiMultiPicture* tile = frontEnd.PackButtons[index];
    tile->SetHidden(!visible);
    frontEnd.PackExtrasContainer[index]->SetHiddenRecursive(!visible || medal);
    frontEnd.PackNavigation[index]->SetHidden(!visible || medal);
    if (!visible) return;

    tile->SetTextureIndex(medal ? kMedalFace : OpenFaceOf(pack));
    tile->SetScale(medal ? 0.5f : 1.f);
    tile->SetLocalPositionY(PackAdjustYco(0));
    if (medal) {
        // Appending in strip order gives each pack the same place that
        // workoutstartxcoordsofbuttons counted for it.
        packState.beatenpacks[frontEnd.beatencount++] = pack;
    } else {
        packState.openpacks[frontEnd.opencount++] = pack;
    }
}

// Works from the lists, so the current scroll plays no part. Medals count from one kMedalStep left
// of 0, not from kFirstMedalX: without a shift, the last medal gives exactly minus minxscroll. A
// pack in neither list gives 0.
float ReturnXco(Packs pack, float medalShift) {
    if (const auto place = PlaceIn(packState.openpacks, pack)) return OpenX(*place);
    if (const auto place = PlaceIn(packState.beatenpacks, pack))
        return -kMedalStep * (*place + 1) - medalShift;
    return 0;
}

}  // namespace

// Needs packsContainer and the navigation dots to exist. The left bar and the coming-soon box hang
// under packsContainer and move with it in a celebration; the scroll bar does not.
void CreateStripEnds() {
    const Nui::Builder menu = MenuBuilder();
    // The left bar's picture, narrowed to the width of one dot.
    frontEnd.NavigationScrollBar = menu.Picture({.id = "NavigationScrollBar",
                                                 .at = {0, frontEnd.PackNavigation[0]->localPositionY() - 30},
                                                 .frame = "Navagation Scroll Bar.png",
                                                 .scale = {0.32f, 0.75f}});
    const Nui::Builder strip = menu.Under(frontEnd.packsContainer);
    frontEnd.LeftBar = strip.Picture(
        {.id = "LeftBar", .at = {0, PackAdjustYco(0)}, .frame = "Navagation Scroll Bar.png", .rotation = 90});
    frontEnd.RightComingSoonBox =
        strip.Picture({.id = "RightCompingSoonBox", .frame = "Big White Circle.png", .scale = 0.75f});
    frontEnd.RightComingSoonBoxText =
        strip.FlowingText({.id = "RightComingSoonBoxText",
                           .layer = example.popupFontRenderer,
                           .parent = frontEnd.RightComingSoonBox,
                           .at = {0, 108},
                           .text = TextHandler::GetString("morepuzzlessoonMess"),
                           .width = 200,
                           .scale = 0.6f,
                           .colour = kCaptionBlue,
                           .depth = 15,
                           .lineSpacing = 0.8f});
}

void setupinitialpositionsandstatusofpacks() {
    FindShowPackMedalAnimWhichPack();
    workoutstartxcoordsofbuttons();
    workoutendxcoordsofbuttons();

    packState.openpacks.fill(Packs::NONE);
    packState.beatenpacks.fill(Packs::NONE);
    frontEnd.opencount = frontEnd.beatencount = 0;
    for (int index = 0; index < stripPackCount; ++index) InitialPosOfPack(index);

    for (int place = 0; place < frontEnd.opencount; ++place) {
        NuiMultiPicture* dot = frontEnd.PackNavigation[FindPackNum(packState.openpacks[place])];
        // Centres the row of dots: four open packs give -75, -25, 25 and 75.
        dot->SetLocalPositionX((place - (frontEnd.opencount - 1) / 2.f) * kDotStep);
    }
    frontEnd.numopenpacks = frontEnd.opencount;
    frontEnd.minxscroll = kMedalStep * frontEnd.beatencount;
    // Despite the names, minxscroll is the upper limit and maxxscroll the lower one. With no open
    // pack the second term is kTileStep - 200, and the min keeps the limit from rising above 0, so
    // the clamp in ScrollStrip has its bounds in order.
    frontEnd.maxxscroll = std::min(0.f, -OpenX(frontEnd.opencount - 1) - kEndOverhang);
}

void setuppositionsofpacksprites(float scroll) {
    if (frontEnd.suppresspositionsupdate) return;
    frontEnd.LeftBar->SetLocalPositionX(scroll - kTileStep / 2);
    frontEnd.RightComingSoonBox->SetLocalPositionX(OpenX(frontEnd.numopenpacks - 1) + scroll +
                                                   kComingSoonGap);
    for (int place = 0; place < frontEnd.opencount; ++place) {
        TileOf(packState.openpacks[place])->SetLocalPositionX(OpenX(place) + scroll);
    }
    for (int place = 0; place < frontEnd.beatencount; ++place) {
        TileOf(packState.beatenpacks[place])->SetLocalPositionX(MedalX(place) + scroll);
    }
}

void ScrollStrip() {
    if (!frontEnd.suppresspositionsupdate) {
        if (!frontEnd.touchingscroll) {
            frontEnd.xscroll += frontEnd.xscrollspeed;
            // The glide loses speed in proportion to the frame time, keeping 94% after 0.02
            // seconds. The max stops a frame longer than a third of a second from reversing it.
            frontEnd.xscrollspeed *= std::max(0.f, 1 - 3 * engine::DeltaTime());
            if (std::abs(frontEnd.xscrollspeed) < 0.5f) frontEnd.xscrollspeed = 0;
        }
        frontEnd.xscroll = std::clamp(frontEnd.xscroll, frontEnd.maxxscroll, frontEnd.minxscroll);
    }
    // Maps the scroll onto the row of dots. With five open packs, a scroll of 0 puts the bar at
    // -100, on the first dot, and a scroll of minus four tile steps at 100, on the last.
    const float fromMiddle = frontEnd.xscroll + OpenX(frontEnd.numopenpacks - 1) / 2;
    frontEnd.NavigationScrollBar->SetLocalPositionX(-fromMiddle * kDotStep / kTileStep);
}

void ScrollStripTo(std::optional<Packs> pack) {
    frontEnd.xscroll = frontEnd.returnxco =
        pack ? -FindCoordinateOfAPack(Grid::FindCurrentPackOfType(*pack)) : 0;
}

float GetReturnXco(Packs whichpack) {
    return ReturnXco(whichpack, 0);
}

float AdjustedGetReturnXco(Packs whichpack) {
    return ReturnXco(whichpack, kMedalStep / 2);
}

float GetXcoOfPack(Packs packid) {
    return AdjustedGetReturnXco(packid);
}

// Reads the tile's present x, scroll included, unlike ReturnXco. A pack that is not on the strip
// gives 0.
float FindCoordinateOfAPack(Packs packid) {
    return FindPackNum(packid) < 0 ? 0 : TileOf(packid)->localPositionX();
}

// Searches from the right, so it finds the family's last open pack, which need not be pid itself.
// Medals are not considered, and a family with no open pack gives 0.
float FindXcoOfActivePack(Packs pid) {
    const PackFamilyInfo& family = FamilyInfo(FamilyOf(pid));
    for (int place = frontEnd.opencount - 1; place >= 0; --place) {
        if (family.Contains(packState.openpacks[place]))
            return FindCoordinateOfAPack(packState.openpacks[place]);
    }
    return 0;
}

}  // namespace FrontEnd

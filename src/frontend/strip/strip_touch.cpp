/*
 * Turns the callbacks of one touch area into either a drag of the strip or the choice of a button,
 * with the touch's progress shared in frontEnd. TouchBegan resets that state, TouchMoved scrolls
 * and cancels the choice once the finger has strayed, and TouchRested or TouchEnded ask
 * MakePressedDecision what lies under it. The flag madepresseddecision lets a touch be decided
 * once only, and a cancelled touch stays cancelled until the next TouchBegan. TouchEnded then acts
 * on buttontouchnum.
 */
#include <cmath>

#include "data/pack_unlocks.h"
#include "engine/clock.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/main.h"
#include "progress/adverts.h"
#include "progress/pack_completion.h"
#include "toolkit/touch/nui_helper.h"

namespace FrontEnd {
namespace {

// A finger that strays further than this is dragging; one that rests longer than this has chosen.
constexpr float kDragDistance = 10;
constexpr float kRestSeconds = 0.05f;
constexpr Color kPressedTint = Color::FromBytes(176, 176, 176);

Vec2 WorldPosition(const CustomTouch& touch) {
    return NuiHelper::ConvertTouchPosToOrthoPos(touch.position,
                                                NuiHelper::OrthoSize(*example.referenceCamera));
}

// The pack or info button of that tile which is under the finger, or NONE.
Packs SeeIfTouchingButons(int index) {
    const Packs pack = packState.packorder[index];
    const bool beaten = PlayerProgress::IsPackBeaten(pack);
    // Long screens lift the whole menu, less so when there is no banner to clear.
    const float lift = ByScreen(0, 0, PlayerProgress::NoAdverts == 1 ? 80 : 160);
    const Vec2 offset =
        frontEnd.initialtouchpos - frontEnd.PackButtons[index]->localPosition() - Vec2(0, lift);

    // An open tile is hit within 190 to either side and from 190 below to 280 above its position;
    // a medal within 95 to either side, from 95 below to 105 above.
    const float half = beaten ? kMedalStep / 2 : kTileStep / 2;
    const float top = half + (beaten ? 10 : 90);
    if (std::abs(offset.x) >= half || offset.y <= -half || offset.y >= top) return Packs::NONE;
    const bool onInfoButton = !beaten && offset.x < -75 && offset.y > 100;
    // Info buttons are numbered in slot order, so the pack in slot 2 gives firstInfo + 2.
    return onInfoButton ? FamilyInfo(FamilyOf(pack)).firstInfo + PackSlot(pack) : pack;
}

void MakePressedDecision() {
    // The exchange sets the flag and returns its old value, so TouchEnded can call this again
    // after a rest without choosing twice.
    if (std::exchange(frontEnd.madepresseddecision, true)) return;
    frontEnd.buttontouchnum = Packs::NONE;
    frontEnd.returnxco = frontEnd.xscroll;

    for (int index = 0; index < stripPackCount; ++index) {
        const Packs pack = packState.packorder[index];
        if (!PlayerProgress::IsNextPackVisible(PreviousPack(pack))) continue;
        const Packs hit = SeeIfTouchingButons(index);
        if (hit == Packs::NONE) continue;
        frontEnd.buttontouchnum = hit;
        frontEnd.returnxco = GetReturnXco(pack);
        (hit == pack ? frontEnd.PackButtons[index] : frontEnd.PackInfo[index])->SetColour(kPressedTint);
    }
}

void ShowHelp(Packs button) {
    const Packs pack = PackOfInfoButton(button);
    const FamilyEntry& family = EntryOf(FamilyOf(pack));
    if (VariableAnyNewDailyDiamond(pack) && frontEnd.PackAlert[FindPackNum(pack)]->hidden()) {
        ShowSpecificFAQs(button, "DDtomorrowMess", 0.45f, 50);
    } else {
        ShowSpecificFAQs(button, family.helpMess, 0.45f, family.helpTextY);
    }
}

void Choose(Packs button) {
    const PackFamily family = FamilyOf(button);
    // An info button belongs to no family, which is how it is told from a pack; TouchEnded has
    // already turned NONE away.
    if (family == PackFamily::None) {
        ShowHelp(button);
    } else if (PackSlot(button) == 0 && IsFirstPackLocked(family)) {
        ShowFrontEndMessageBox(EntryOf(family).lockedMess, 60, 0.4f);
    } else {
        Launch(button);
    }
}

void TouchBegan(const CustomTouch& touch) {
    Main::RunFast();
    // A finger put down catches a strip that is still coasting.
    frontEnd.xscrollspeed = 0;
    frontEnd.touchingscroll = true;
    frontEnd.initialtouchpos = frontEnd.originaltouchpos = WorldPosition(touch);
    frontEnd.firsttouchtime = engine::GameTime();
    frontEnd.madepresseddecision = false;
    VibrateForButtonPress();
}

void TouchMoved(const CustomTouch& touch) {
    const Vec2 position = WorldPosition(touch);
    frontEnd.touchingscroll = true;
    // The step since the last move, not since the touch began: from x 100 to 112 scrolls by 12 and
    // leaves a speed of 12 for coasting after the lift.
    frontEnd.xscrollspeed = position.x - frontEnd.initialtouchpos.x;
    frontEnd.xscroll += frontEnd.xscrollspeed;
    frontEnd.initialtouchpos = position;
    // Measured from where the finger came down, so many small steps add up to a drag; only
    // sideways movement counts.
    if (std::abs(position.x - frontEnd.originaltouchpos.x) <= kDragDistance) return;
    ClearPressedTints();
    frontEnd.buttontouchnum = Packs::NONE;
    frontEnd.madepresseddecision = true;
}

void TouchRested() {
    frontEnd.xscrollspeed = 0;
    if (engine::GameTime() - frontEnd.firsttouchtime > kRestSeconds) MakePressedDecision();
}

void LetGo() {
    frontEnd.touchingscroll = false;
    ClearPressedTints();
}

void TouchEnded() {
    VibrateForButtonPress();
    MakePressedDecision();
    // Clears the tints but not buttontouchnum, which is still needed below.
    LetGo();
    if (frontEnd.buttontouchnum == Packs::NONE) return;
    VibrateForButtonPress();
    frontEnd.xscroll = -frontEnd.returnxco;
    Choose(frontEnd.buttontouchnum);
}

}  // namespace

void CreateStripTouchArea() {
    frontEnd.frontendtouch = MenuBuilder().TouchArea({.id = "frontendtouch",
                                                      .size = {800, 380},
                                                      .onBegan = TouchBegan,
                                                      .onMoved = TouchMoved,
                                                      .onNotMoved = TouchRested,
                                                      .onAborted = LetGo,
                                                      .onEnded = TouchEnded});
    // A lost touch ends like an aborted one, without launching anything.
    frontEnd.frontendtouch->onTouchLost.Subscribe(LetGo);
    SetFrontEndTouchYco();
}

void SetFrontEndTouchYco() {
    frontEnd.frontendtouch->SetLocalPositionY(ByScreen(60, 70, 10));
}

}  // namespace FrontEnd

/*
 * Launches discs from the day cells, flies each in an arc to the circle on the prize line and
 * counts the landings. SwitchOnMedalSwarm gives each disc a start and a growing delay, and
 * UpdateMedalSwarm then moves them frame by frame until Land takes over. The disc pool and both
 * counters live in popup, and BuildMedalSwarm has to fill in the pictures before a disc is set off
 * or stopped.
 */
#include <algorithm>
#include <cmath>
#include "engine/vector_math.h"

#include "engine/clock.h"
#include "frontend/effects/haptics.h"
#include "game/example.h"
#include "popups/popup.h"
#include "progress/diary.h"

namespace Popup {
namespace {

using PlayerProgress::GetMedalTargetForThisMonth;
using PlayerProgress::NoMedalTarget;

constexpr float kDiscsPerSecond = 15;
constexpr float kFlightsPerSecond = 2;

MedalTier TierOfDay(int day) {
    return TierOf(PlayerProgress::GetDiaryDailyStatus(DiaryMonth::Current().Date(day)));
}

// Takes the next disc of the pool and resets all of it but its picture. The tier must be bronze or
// better, as a tick would give a frame of -1; both callers see to that. A full month needs at most
// 31 x 3 = 93 of the 100 discs.
void SetOff(Vec2 start, MedalTier tier, float delay) {
    SwarmDisc& disc = popup.medalswarm[popup.howmanymedalswarmspritessetoff++];
    disc = {.picture = disc.picture, .on = true, .start = start, .delay = delay};
    disc.picture->SetTextureIndex(tier - BronzeTier);
}

void Stop(SwarmDisc& disc) {
    disc.on = false;
    disc.picture->SetHidden(true);
}

void SetLanded(int count) {
    popup.medalswarmhowmanylanded = count;
    popup.diaryprizeprogresscircletext->SetText(std::to_string(count));
}

void Land(SwarmDisc& disc) {
    Stop(disc);
    SetLanded(popup.medalswarmhowmanylanded + 1);
    FrontEnd::VibrateForCoinOrTokenRewardLanding();
    // Equality starts the prize only on the landing that reaches the target, not on later ones.
    // The controls are not enabled here in that case.
    if (popup.medalswarmhowmanylanded == GetMedalTargetForThisMonth())
        StartMedalRunPrize();
    else if (popup.medalswarmhowmanylanded == popup.howmanymedalswarmspritessetoff &&
             !popup.diaryshowingbigpage)
        EnableDiaryButtons();
}

void Fly(const SwarmDisc& disc) {
    const float t = disc.progress;
    // The circle's position is relative to the prize line, so the two are added to get the point
    // to fly to.
    const Vec2 marker =
        popup.diaryprizeprogresscircle->localPosition() + popup.diaryprizeline->localPosition();
    disc.picture->SetHidden(false);
    // A straight path plus an arc that is 0 at both ends and 300 high half-way, where the disc is
    // also at its largest, 1.5.
    disc.picture->SetLocalPosition(glm::mix(disc.start, marker, t) +
                                   Vec2(0, 300 * std::sin(engine::kPi * t)));
    disc.picture->SetScale(1 + std::min(t, 1 - t));
}

}  // namespace

void BuildMedalSwarm() {
    const Nui::Builder ui = Ui().Under(example.root).On(example.popupTrophyRenderer);
    for (int i = 0; i < MAXMEDALSWARM; ++i) {
        popup.medalswarm[i].picture = ui.MultiPicture(
            {.id = "medalswarm" + std::to_string(i),
             .frames = {"Medal Run Medal Disk Small Bronze.png", "Medal Run Medal Disk Small Silver.png",
                        "Medal Run Medal Disk Small Gold.png"},
             .hidden = true});
    }
}

void SwitchOnMedalSwarm() {
    ResetMedalSwarm();
    const int target = GetMedalTargetForThisMonth();
    if (target == NoMedalTarget) return;

    SetLanded(0);
    // A reference, so the loops below see the count go up inside SetOff.
    const int& setOff = popup.howmanymedalswarmspritessetoff;
    for (int day = 0; day < DiaryMonth::Current().dayCount(); ++day) {
        DaySprites& cell = popup.diarymonths[0].days[day];
        const MedalTier tier = TierOfDay(day);
        for (int disc = 0; disc < tier && setOff < target; ++disc) {
            // Discs leave 1/15 of a second apart, so the one with index 30 waits 2 seconds. Each
            // disc overwrites the cell's delay, which ends up as that of the day's last disc.
            cell.medalwiggledelay = setOff / kDiscsPerSecond;
            cell.medalwiggle = 0;
            SetOff(cell.originalcoords - Vec2(0, 40), tier, cell.medalwiggledelay);
        }
    }
    // With no disc in the air nothing would land to enable the controls again, so they are left
    // alone.
    if (setOff > 0) DisableDiaryButtons();
}

void SwitchOnASingleMedalSwarm(int day) {
    const MedalTier tier = TierOfDay(day);
    if (GetMedalTargetForThisMonth() == NoMedalTarget || tier == TickTier) return;
    // Starts again from the first disc of the pool but keeps the landed count, so this landing
    // adds to it.
    popup.howmanymedalswarmspritessetoff = 0;
    SetOff(SingleDayMedalPosition(), tier, 0.5f);
}

void UpdateMedalSwarm() {
    for (SwarmDisc& disc : popup.medalswarm) {
        if (!disc.on) continue;
        if (disc.delay > 0) {
            disc.delay -= engine::DeltaTime();
            continue;
        }
        // At 2 flights per second a disc takes half a second to arrive once its delay is over.
        disc.progress += kFlightsPerSecond * engine::DeltaTime();
        if (disc.progress > 1)
            Land(disc);
        else
            Fly(disc);
    }
}

// Leaves the landed count and its text as they are; SwitchOnMedalSwarm sets those to 0 itself.
void ResetMedalSwarm() {
    for (SwarmDisc& disc : popup.medalswarm) Stop(disc);
    popup.howmanymedalswarmspritessetoff = 0;
    EnableDiaryButtons();
}

}  // namespace Popup

// The medal run's panel, and the award that zooms out of it after a puzzle.
#include <algorithm>
#include <cmath>
#include "engine/vector_math.h"

#include "data/text_handler.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "progress/currency.h"
#include "progress/diary.h"

namespace FrontEnd {
namespace {

// On the award's clock. It runs at 1.75 times real time, and faster still while something moves.
constexpr float kJustStarted = 0.0001f;
// The panel comes forward before kDrops. The medal falls until kLands, rests until kFlies and is
// in the bar at kInPlace; the panel goes back between kShrinks and kOver.
constexpr float kDrops = 1;
constexpr float kLands = 2;
constexpr float kPays = 2.5f;
constexpr float kCheers = 3;
constexpr float kFlies = 6;
constexpr float kInPlace = 7;
constexpr float kShrinks = 8;
constexpr float kOver = 9;

constexpr float kMedalStageY = 500;
constexpr float kMedalOffScreenY = 2000;
constexpr float kMedalInBarScale = 0.225f;
constexpr int kMedalTokens = 5;

// By the puzzles completed today.
constexpr std::string_view kStageKeys[] = {
    "3forbronzeMess", "2forbronzeMess", "1forbronzeMess", "bronzewonMess", "2forsilverMess",
    "1forsilverMess", "silverwonMess",  "2forgoldMess",   "1forgoldMess",  "goldwonMess"};

// A medal is won at exactly this many puzzles in the day, not at this many or more.
struct Medal {
    int puzzles;
    int coins;
    BigMedalLook look;
    ConfettiTint confetti;
    Color rays;
};

constexpr Medal kMedals[] = {{3, 50, kBigBronze, kBronzeConfetti, {1, 0.65f, 0.3f}},
                             {6, 75, kBigSilver, kSilverConfetti, {1, 1, 1}},
                             {9, 100, kBigGold, kGoldConfetti, {1, 0.8f, 0}}};
constexpr Color kRainbowRays[] = {
    {1, 0, 0},   Color::FromBytes(255, 235, 4), {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 0.6f, 0},
    {0.6f, 0, 1}};

// What the running award is for, fixed at its start.
struct Award {
    int puzzles = 0;
    bool rainbow = false;
    // Null for a plain tick.
    const Medal* medal = nullptr;

    // The tick this award fills, counted from 0: the third puzzle gives 2. The clamp keeps it a
    // valid index when the day's count is zero, negative or too high.
    int tick() const { return std::clamp(puzzles, 1, PlayerProgress::MaxDiaryStatus) - 1; }
} award;

int PuzzlesToday() {
    return PlayerProgress::GetDiaryDailyStatus(engine::Now());
}

// Counts between medals, such as 4, give null, which the rest of the award treats as a plain tick.
const Medal* MedalFor(int puzzles) {
    const Medal* medal = std::ranges::find(kMedals, puzzles, &Medal::puzzles);
    return medal == std::end(kMedals) ? nullptr : medal;
}

void ShowTicks(int count) {
    // A tick is also hidden while the container is hidden, so laying out a hidden panel doesn't
    // make its ticks appear. A count of zero or less hides them all.
    for (int k = 0; k < std::ssize(frontEnd.MedalRunStageTicks); ++k)
        frontEnd.MedalRunStageTicks[k]->SetHidden(k >= count || frontEnd.MedalRunContainer->hidden());
}

float BarScale() {
    return ByScreen(0.6f, 1.f, 1.f);
}

void BeginAward() {
    // Copied at the start so that every later cue and pose works from the same count, even if the
    // day's status or the rainbow flag changes while the award runs.
    award = {.puzzles = PuzzlesToday(), .rainbow = playState.awardrainbow, .medal = MedalFor(PuzzlesToday())};
    SetupMedalRunSprites();
    // After the set-up, the tick being awarded is held back. With 4 puzzles done, three ticks show
    // until PutMedalInBar shows the fourth.
    if (!award.rainbow) ShowTicks(award.tick());
}

void DropMedal() {
    Sfx::Play("PuzzleComplete");
    // The starbursts are the medal's children, so they are revealed with it. For a plain tick
    // PoseRays keeps them at size zero, which is why their colours can be left alone.
    frontEnd.MedalRunBigMedal->SetHiddenRecursive(false);
    if (!award.medal) return;
    // A rainbow gives each starburst its own colour, so kRainbowRays needs at least as many
    // entries as there are starbursts; both have eight.
    for (int i = 0; i < std::ssize(frontEnd.MedalRunStarburst); ++i)
        frontEnd.MedalRunStarburst[i]->SetColour(
            (award.rainbow ? kRainbowRays[i] : award.medal->rays).WithAlpha(0.6f));
}

void PayPrize() {
    using namespace PlayerProgress;
    // A rainbow award is counted in place of the ordinary prize: this branch gives no coins or
    // tokens, even when award.medal is set. A plain tick pays nothing.
    if (award.rainbow) {
        SetRainbowMedalsOwned(RainbowMedalsOwned + 1);
        Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_RAINBOW_MEDAL_WON);
    } else if (award.medal) {
        GiveTokens(kMedalTokens);
        Tutorials::FlyToCounter({0, 0}, Tutorials::Currency::Token, kMedalTokens);
        IncreaseCoins(award.medal->coins);
        // Taken after the increase, so it holds the total with the prize included.
        coinsshowing = Coins;
        Tutorials::FlyToCounter({0, 0}, Tutorials::Currency::Coin, award.medal->coins);
    }
}

void Cheer() {
    // The text is unhidden here, and PoseMedal fades it in over the next unit of the clock.
    frontEnd.MedalRunPanelText->SetHidden(false);
    if (award.rainbow)
        ResetConfetti(kRainbowConfetti);
    else if (award.medal)
        ResetConfetti(award.medal->confetti);
}

// The bar's own tick takes over from the big picture, which by now has shrunk onto the same spot.
void PutMedalInBar() {
    ShowTicks(award.tick() + 1);
    frontEnd.MedalRunPanelText->SetHidden(true);
    frontEnd.MedalRunBigMedal->SetHiddenRecursive(true);
}

// Each happens once, in the frame that reaches its time, however long that frame is.
constexpr struct {
    // A long frame can reach several cues, and they then run in table order. Keep the rows in
    // order of time, or a medal could be put in the bar before it has dropped.
    float time;
    void (*happen)();
} kCues[] = {{kDrops, DropMedal}, {kLands, VibrateForPuzzleSolved},   {kPays, PayPrize},
             {kCheers, Cheer},    {kInPlace, VibrateForPuzzleSolved}, {kShrinks, PutMedalInBar}};

float Advance(float time) {
    // The quick stretches are the fall, the flight and the panel's return. An ordinary award lasts
    // about 3.9 seconds, of which the rest from kLands to kFlies takes about 2.3.
    const bool moving = time < kLands || (time >= kFlies && time < kInPlace) || time >= kShrinks;
    time += (moving ? 3.75f : 1.75f) * engine::DeltaTime();
    // A rainbow medal has no place in the bar to rest in.
    return award.rainbow && time >= kInPlace ? std::max(time, kShrinks) : time;
}

// How far the panel has come forward, from 0 to 1.
void PosePanel(float forward, float veil) {
    // Fully forward, the first screen class goes from 0.6 to 0.6 * (1 + 1 / 0.8) = 1.35, and the
    // others from 1 to 1.4.
    const float scale = BarScale() * (1 + forward / ByScreen(0.8f, 2.5f, 2.5f));
    // At forward 0 this gives the offset CreateMedalRunPanel chose, and at 1 the container is
    // centred. The diary button likewise starts from its created place and slides 600 to the
    // right.
    frontEnd.MedalRunContainer->SetLocalPositionX(scale * 60 * (forward - 1));
    frontEnd.MedalRunBoxContainer->SetLocalPositionY(50 * forward);
    frontEnd.PromoDiaryFromMedalRun->SetLocalPositionX(284 * BarScale() + 600 * forward);
    frontEnd.MedalRunFade->SetHidden(false);
    frontEnd.MedalRunFade->SetColour({0, 0, 0, 0.9f * veil});
    frontEnd.MedalRunCentralPicture->SetScale(scale);
    // Growing the bar's picture does not move the ticks, so each is placed again from its
    // full-scale offset to stay on the bar.
    for (int k = 0; k < std::ssize(kMedalRunTickX); ++k) {
        frontEnd.MedalRunStageTicks[k]->SetLocalPositionX(scale * kMedalRunTickX[k]);
        frontEnd.MedalRunStageTicks[k]->SetScale(scale);
    }
    frontEnd.MedalRunPanelText->SetScale(0.425f * scale, 0.45f * scale);
    frontEnd.MedalRunPanelText->SetLocalPositionY(570 * scale);
}

void PoseMedal(float time) {
    const float dropped = std::clamp(time - kDrops, 0.f, 1.f);
    const float flown = std::clamp(time - kFlies, 0.f, 1.f);
    const Vec2 stage{0, glm::mix(kMedalOffScreenY, kMedalStageY, dropped)};
    // Reads positions that PosePanel has just set, so it must run after it. The tick's x is
    // relative to the box, whose own x stays 0, so only the box's y has to be brought in.
    const Vec2 inBar{award.rainbow ? 0 : frontEnd.MedalRunStageTicks[award.tick()]->localPositionX(),
                     frontEnd.MedalRunBoxContainer->localPositionY()};
    // Falls steadily from 1 at the start to 0 at kCheers. As the medal lands it is a third, so the
    // swing is then under 2 degrees either way.
    const float wobble = std::max(kCheers - time, 0.f) / kCheers;

    NuiMultiPicture& medal = *frontEnd.MedalRunBigMedal;
    // The sine lifts the flight into an arc. Halfway, the line between 500 and the box's 50 is at
    // 275, and the medal is at 675.
    medal.SetLocalPosition(glm::mix(stage, inBar, flown) + Vec2(0, 400 * std::sin(engine::kPi * flown)));
    medal.SetScale(glm::mix(1.f, kMedalInBarScale, flown));
    medal.SetLocalRotation(5 * std::sin(20 * engine::GameTime()) * wobble);
    frontEnd.MedalRunPanelText->SetAlpha(time < kFlies ? std::clamp(time - kCheers, 0.f, 1.f) : 0);
}

// They open as the medal lands, and pulse as it pays.
void PoseRays(float time) {
    // Opens during the last half unit before landing: 0 at time 1.5, 0.5 at 1.75 and 1 at 2. The
    // pulse adds at most 0.25, at kPays, and is gone by 3.
    const float opened = std::clamp(1 - 2 * (kLands - time), 0.f, 1.f);
    const float pulse = 0.5f * std::max(0.5f - std::abs(time - kPays), 0.f);
    const float size = award.medal && time < kFlies ? opened + pulse : 0;
    for (int i = 0; i < std::ssize(frontEnd.MedalRunStarburst); ++i) {
        // Adding the index puts the starbursts out of step with one another, so they don't swing
        // and swell together.
        const float phase = engine::GameTime() + i;
        frontEnd.MedalRunStarburst[i]->SetLocalRotation(11.25f * i + 8 * std::sin(phase));
        frontEnd.MedalRunStarburst[i]->SetScale(size * ((std::sin(5 * phase) + 1) / 3 + 1.5f));
    }
}

}  // namespace

void SetupMedalRunSprites() {
    frontEnd.PromoDiaryFromMedalRunDay->SetText(GetDayString());
    frontEnd.PromoDiaryFromMedalRunNumber->SetText(GetNumberinMonthString());

    // The count indexes kStageKeys, which has ten entries for 0 to 9, so it must be clamped at
    // both ends and MaxDiaryStatus must not pass 9.
    const int puzzles = std::clamp(PuzzlesToday(), 0, PlayerProgress::MaxDiaryStatus);
    const bool rainbow = playState.awardrainbow;
    const Medal* medal = MedalFor(puzzles);
    frontEnd.MedalRunPanelText->SetText(
        TextHandler::GetString(rainbow ? "rainbowwonMess" : kStageKeys[puzzles]));
    frontEnd.MedalRunPanelText->SetHidden(true);
    frontEnd.MedalRunBigMedal->SetHiddenRecursive(true);
    frontEnd.MedalRunBigMedal->SetTextureIndex(rainbow ? kBigRainbow : medal ? medal->look : kBigTick);

    const bool awardToCome = grid.delaytoshowstreakandmedal > 0 && !playState.suppressmedalanimation;
    // An award still to come takes one off the count, so its tick isn't shown before the medal
    // brings it. At zero puzzles the count becomes -1, which shows none.
    ShowTicks(rainbow ? PlayerProgress::MaxDiaryStatus : puzzles - awardToCome);
}

void ExpandMedalRunPanel() {
    // A reference, so each write below moves the shared clock itself.
    float& time = frontEnd.controlmedalanim;
    if (time == 0) return frontEnd.MedalRunFade->SetHidden(true);
    if (time <= kJustStarted) BeginAward();

    const float before = time;
    time = Advance(time);
    for (const auto& cue : kCues)
        if (before < cue.time && time >= cue.time) cue.happen();

    // The veil stays down for a jigsaw piece, whose award ends this one too.
    const bool pieceFollows = frontEnd.controljigsawpiecewonamnimcount != 0;
    // By now the panel has been posed back in its place, and the piece's award takes over the
    // veil. This clock runs on past kOver, where no cue is left to fire. Once the piece's clock is
    // back at 0, the code below runs once more and ends the award.
    if (before >= kOver && pieceFollows) return ControlJigsawPieceWonAnim();

    // Rises over the first unit and falls over the last: 0.5 at time 0.5, 1 from 1 to 8, and 0.5
    // again at 8.5.
    const float forward = std::clamp(std::min(time, kOver - time), 0.f, 1.f);
    const bool fullVeil = time < kDrops ? frontEnd.justdonejigsaw : pieceFollows;
    PosePanel(forward, fullVeil ? 1 : forward);
    PoseMedal(time);
    PoseRays(time);
    if (time >= kOver && !pieceFollows) {
        // Idle again. The next frame returns early and hides the veil.
        time = 0;
        frontEnd.suppressfadebackground = false;
    }
}

}  // namespace FrontEnd

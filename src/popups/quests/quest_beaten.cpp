// Announces a beaten quest. When that finishes a group, the board makes way for the next group, the status
// level rises, and the group's reward follows.
#include <algorithm>
#include <optional>
#include <utility>

#include "game/example.h"
#include "game/quests.h"
#include "game/sfx.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/awards.h"

namespace Popup {
namespace {

// The popup's clock runs at one and a half times real time. These are moments on it.
constexpr float kExtraSpeed = 0.5f;
constexpr float kContinueAfterOneQuest = 1;
constexpr float kOldQuestsFade = 4;
constexpr float kNewQuestsAppear = 5;
constexpr float kOldLevelFades = 8;
constexpr float kNewLevelAppears = 9;
constexpr float kContinueAfterGroup = 11;

constexpr float kLockedAlpha = 0.33f;

// Set when the board starts on a group that is already finished.
std::optional<int> finishedGroup;

// Takes half a unit of popup time: from 5, the result is 0.5 at 5.25 and 1 at 5.5.
float FadeIn(float t, float from) {
    return std::clamp((t - from) * 2, 0.f, 1.f);
}
// Twice as quick as FadeIn: from 4, the alpha is 0.5 at 4.125 and 0 at 4.25.
float FadeOut(float t, float from) {
    return 1 - std::clamp((t - from) * 4, 0.f, 1.f);
}

// Rises and falls between 0.3 and 0.925 over 32 ticks, which take 0.8 of popup time. For a single
// quest StepQuestBeaten holds t at 2, where tick is 80 % 32 = 16, so the card comes to rest at its
// brightest.
float Flicker(float t) {
    const int tick = engine::ToInt(40 * t) % 32;
    return static_cast<float>(std::min(tick, 31 - tick)) / 24 + 0.3f;
}

void ShowHeading(std::string_view key, float alpha) {
    ShowText(popup.popuptext3, Text(key), {.y = 140, .scale = 0.4f});
    popup.popuptext3->SetAlpha(alpha);
}

void FadeCard(const QuestCard& card, float alpha) {
    card.background->SetUpColour(engine::kWhite.WithAlpha(alpha));
    card.background->SetLockedColour(engine::kWhite.WithAlpha(alpha * kLockedAlpha));
    card.label->SetAlpha(alpha);
    card.status->SetAlpha(alpha);
}

void DrawBeatenQuests(float t, float alpha) {
    ShowHeading("currentquestsMess", alpha);
    if (!finishedGroup) FillQuestCardsWithCurrentGroup();
    for (int slot = 0; slot < Quests::kSlots; ++slot) {
        // The current group may already be the next one, so a finished group's quests are
        // addressed by number: with three slots, group 2 covers quests 6 to 8. All of them are
        // beaten, hence the fixed true.
        if (finishedGroup)
            FillQuestCard(slot, Quests::Describe(*finishedGroup * Quests::kSlots + slot), true);
        FadeCard(popup.questCards[slot], alpha);
    }
    const QuestCard& latest = popup.questCards[PlayerProgress::LastQuestBeaten % Quests::kSlots];
    // Flickering during the fade would overwrite the alpha that FadeCard has just set.
    if (alpha == 1) latest.background->SetLockedColour(engine::kWhite.WithAlpha(Flicker(t) * kLockedAlpha));
}

void DrawNewQuests(float t) {
    // The exchange clears the flag, so the recount runs on the first frame of the new group and
    // not on later ones.
    if (std::exchange(popup.ColumnRowFlag, false))
        for (int slot = 0; slot < Quests::kSlots; ++slot) Quests::checkIfTopBottomOrSideRow(slot);
    ShowHeading("newquestsMess", FadeIn(t, kNewQuestsAppear));
    FillQuestCardsWithCurrentGroup();
    for (int slot = 0; slot < Quests::kSlots; ++slot)
        FadeCard(popup.questCards[slot], FadeIn(t, kNewQuestsAppear + 0.5f * (slot + 1)));
}

void DrawLevelChange(float t) {
    NuiText* label = popup.statsLabel[kStatusLevelRow];
    NuiText* level = popup.statsDataLabel[kStatusLevelRow];
    // The old level is gone by 8.25, and the new text is set only after 9, as its own fade begins,
    // so the swap itself is not seen.
    if (t <= kNewLevelAppears) {
        label->SetAlpha(FadeOut(t, kOldLevelFades));
        level->SetAlpha(FadeOut(t, kOldLevelFades));
        return;
    }
    label->SetText(Text("newlevelMess"));
    label->SetAlpha(FadeIn(t, kNewLevelAppears));
    level->SetText(StatusLevelName(StatusLevel()));
    level->SetAlpha(FadeIn(t, kNewLevelAppears + 0.5f));
}

void DrawGroupChange(float t) {
    if (t <= kNewQuestsAppear)
        DrawBeatenQuests(t, FadeOut(t, kOldQuestsFade));
    else
        DrawNewQuests(t);
    DrawLevelChange(t);
}

// Quests that finish a group together each have a popup. The last of them celebrates the group.
void ChooseWhatToCelebrate() {
    std::vector<int>& owed = quests.unrewardedGroups;
    finishedGroup = owed.empty() ? std::nullopt : std::optional(owed.front());
    // A popup takes on a group only when fewer QUEST_BEATEN popups are still queued than groups
    // are owed. With one group owed and one more popup queued, 1 < 1 fails and the celebration is
    // left to that popup, for which 0 < 1 holds.
    popup.gBeatenGroup =
        finishedGroup && std::ranges::count(popup.popupQueue, popupid::QUEST_BEATEN) < std::ssize(owed);
    popup.ColumnRowFlag = popup.gBeatenGroup;
    if (!popup.gBeatenGroup) return;
    popup.questGroup = owed.front();
    // finishedGroup and questGroup hold copies, so the board and the reward page can still use the
    // group after it leaves the list.
    owed.erase(owed.begin());
    Quests::ensureCurrentQuestsAreBeatable();
}

void StartQuestBeaten() {
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_QUEST_BEATEN);
    Sfx::Play("fanfare1");
    ChooseWhatToCelebrate();
    Hide({popup.xButton});
    ShowTitle("questbeatenMess");
    // Needs finishedGroup, so ChooseWhatToCelebrate has to run first. A finished group 2 shows
    // level 3, and DrawLevelChange later replaces it with the present StatusLevel().
    ShowStatusLevel(finishedGroup ? *finishedGroup + 1 : StatusLevel());
    PrepareSkipQuestion();
    if (popup.gBeatenGroup) popup.popupButton[0]->SetScale(0.6f, 1);
}

void StepQuestBeaten() {
    popup.popupTimer += kExtraSpeed * PageStep();
    // The drawing below would unhide the cards that AskToSkip has hidden, so it stops until the
    // question is answered. The timer has already had its extra time by then.
    if (IsSkipQuestionShowing()) return;

    const float continueAt = popup.gBeatenGroup ? kContinueAfterGroup : kContinueAfterOneQuest;
    const float settledAt = continueAt + 1;
    const float t = std::min(popup.popupTimer, settledAt);
    if (popup.gBeatenGroup)
        DrawGroupChange(t);
    else
        DrawBeatenQuests(t, 1);

    for (const QuestCard& card : popup.questCards) {
        Nui::SetHidden({card.background, card.label}, false);
        // Until the show has settled, at 2 or at 12, no card can be tapped, and an unbeaten one
        // keeps its skip price hidden.
        card.background->SetDisabled(t < settledAt);
        card.status->SetHidden(t < settledAt && !card.background->locked());
    }
    if (t > continueAt) {
        ShowContinue(-332);
        FadeInContinue(FadeIn(t, continueAt));
    }
}

void Leave() {
    // Clearing the flag here keeps QueueOwedGroupReward from queueing the same reward a second
    // time.
    if (!std::exchange(popup.gBeatenGroup, false)) return Dismiss(Clock::Running);
    popup.restartTimerFlag = false;
    PushPage(popupid::SHOW_QUEST_REWARD);
}

}  // namespace

const Page questBeatenPage{
    .start = StartQuestBeaten, .step = StepQuestBeaten, .button = [](int) { Leave(); }, .close = Leave};

void QueueOwedGroupReward() {
    if (std::exchange(popup.gBeatenGroup, false)) QueueAPopup(popupid::SHOW_QUEST_REWARD, false);
}

}  // namespace Popup

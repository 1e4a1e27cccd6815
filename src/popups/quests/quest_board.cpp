/*
 * Builds and fills the quest cards, and lets the player pay coins to have a quest count as beaten.
 * A tap on a card goes to AskToSkip, which keeps the slot in popup.questtoskip and shows the yes
 * and no buttons; ConfirmQuestSkip or CancelQuestSkip then puts the question away. BuildQuestBoard
 * must run before the rest, as it creates the controls that they reach through popup. A page that
 * shows the cards calls PrepareSkipQuestion beforehand, so that the question has its wording when
 * a tap comes.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/example.h"
#include "game/quests.h"
#include "play/info.h"
#include "popups/machine/pages.h"
#include "popups/popup.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/hints.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;
using enum Example::flurryEvent;

void AskToSkip(int slot) {
    for (const QuestCard& card : popup.questCards) Hide({card.background});
    Show(popup.questCards[slot].background);
    // The card left on show tells which quest the question is about, and must not be tapped again
    // meanwhile.
    popup.questCards[slot].background->SetDisabled(true);
    popup.questtoskip = slot;
    Nui::SetHiddenRecursive({popup.smallPage1Button, popup.smallPage2Button, popup.popuptext2}, false);
    Hide({popup.popupButton[0]});
}

// Leaves popupButton[0] hidden. On the quest-beaten popup, StepQuestBeaten calls ShowContinue
// again once its time has come.
void PutSkipQuestionAway() {
    for (const QuestCard& card : popup.questCards) {
        Show(card.background);
        card.background->SetDisabled(false);
    }
    Hide({popup.smallPage1Button, popup.smallPage2Button, popup.popuptext2});
}

void OpenQuests() {
    Example::setUpFlurryAnalyticsEvent(FE_QUESTS_PAGE_SELECTED);
    ShowBackButton();
    TurnOffEverything();
    ShowTitle("questsMess");
    ShowStatusLevel(StatusLevel());
    ShowText(popup.popuptext1, Text("currentquestsMess"), {.y = 140, .scale = 0.4f});
    FillQuestCardsWithCurrentGroup();
    Show(popup.questMenuItemContainer);
    PrepareSkipQuestion();
}

}  // namespace

const Page questsPage{.open = OpenQuests};

void BuildQuestBoard() {
    popup.questMenuItemContainer = Ui().Container({.id = "questmenuitemContainer"});
    for (int slot = 0; slot < Quests::kSlots; ++slot) {
        QuestCard& card = popup.questCards[slot];
        const std::string id = fmt::format("quest{}", slot + 1);
        // The cards sit 120 apart, at y 26, -94 and -214. onTap copies slot, because the loop
        // variable is gone by the time of a tap.
        card.background = Ui().Under(popup.questMenuItemContainer)
                              .Button({.id = id + "background",
                                       .at = {0, 26 - 120 * slot},
                                       .frame = "Button_E.png",
                                       .lockedFrame = "Button_A.png",
                                       .upTouchOffset = {-10, -10, -10, -10},
                                       .onTap = [slot] { AskToSkip(slot); }});
        const Nui::Builder onCard = Ui().Under(card.background);
        card.label = onCard.FlowingText(
            {.id = id + "Label", .at = {0, 40}, .width = 600, .scale = 0.35f, .colour = popup.textCol});
        card.status =
            onCard.FlowingText({.id = id + "Label2", .width = 580, .scale = 0.425f, .colour = popup.textCol});
    }

    popup.secretmessageMenuItemContainer = Ui().Container({.id = "questmenuitemContainer"});
    popup.secretmessageLabel = Ui().Under(popup.secretmessageMenuItemContainer)
                                   .FlowingText({.id = "profilelabel",
                                                 .at = {0, 235},
                                                 .width = 610,
                                                 .scale = 0.37f,
                                                 .colour = popup.textCol,
                                                 .alignment = Nui::Alignment::FlushLeft,
                                                 .lineSpacing = 0.925f});
}

// Undoes what the quest-beaten popup's fades, flicker and disabling leave on the cards, since the
// quests page uses the same ones.
void ResetQuestBoard() {
    Hide({popup.questMenuItemContainer, popup.secretmessageMenuItemContainer});
    for (const QuestCard& card : popup.questCards) {
        card.background->SetUpColour(engine::kWhite);
        card.background->SetLockedColour({1, 1, 1, 0.333f});
        card.background->SetDisabled(false);
        card.label->SetAlpha(1);
        card.status->SetAlpha(1);
    }
}

void FillQuestCard(int slot, std::string_view text, bool complete) {
    const QuestCard& card = popup.questCards[slot];
    // StepQuestBeaten reads this back through locked(), to show the status of a beaten card
    // without waiting for the end.
    card.background->SetLocked(complete);
    card.label->SetText(text);
    card.label->SetColour(engine::kWhite);
    card.status->SetText(complete ? Text("completeMess") : GetSkipQuestString());
    card.status->SetColour(complete ? engine::kWhite : textblue);
}

void FillQuestCardsWithCurrentGroup() {
    for (int slot = 0; slot < Quests::kSlots; ++slot)
        FillQuestCard(slot, Quests::findNameofValidQuestforSlotNum(slot),
                      Quests::hasPlayerBeatenQuestInSlot(slot));
}

std::string GetSkipQuestString() {
    // No space goes between the first text and the price, so the text has to bring its own.
    return fmt::format("{}{} {}", Text("skipMess"), progress::CostPerQuest, Text("coinsMess"));
}

void PrepareSkipQuestion() {
    popup.smallPage1ButtonText->SetText(Text("yesMess"));
    popup.smallPage2ButtonText->SetText(Text("noMess"));
    popup.popuptext2->SetText(fmt::format("{}{} {}: {}", Text("skipthisquestforMess"), progress::CostPerQuest,
                                          Text("coinsMess"), Text("areyousureMess")));
    Place(popup.popuptext2, {.y = -302, .scale = 0.4f, .width = 350});
}

// The yes button doubles as the flag, so whatever shows or hides it also decides whether the
// quest-beaten popup goes on drawing.
bool IsSkipQuestionShowing() {
    return !popup.smallPage1Button->hidden();
}

void ConfirmQuestSkip() {
    PutSkipQuestionAway();
    // Checked before a quest is changed or coins are taken. Owning exactly the price is enough.
    if (progress::Coins < progress::CostPerQuest) {
        QueueOwedGroupReward();
        return PushPage(popupid::NOT_ENOUGH_COINS);
    }
    const int group = Quests::findFirstNonCompleteQuestGroup();
    // With three slots, slot 1 of group 4 is quest 4 * 3 + 1 = 13. A group equal to kGroups is
    // past the last one, so there is no quest to pay for, and a quest already beaten is not
    // charged for again.
    const int quest = group * Quests::kSlots + popup.questtoskip;
    if (group == Quests::kGroups || progress::GetHasPlayerBeatenQuests(quest) == progress::QuestBeaten)
        return;

    // The flag is about the group being celebrated, so its reward is queued before another quest
    // is marked as beaten.
    QueueOwedGroupReward();
    Quests::SetQuestBeaten(quest);
    Dismiss(Clock::Running);
    progress::SpendCoins(progress::CostPerQuest);
    Info::UpDateProgressText();
    Info::UpDateVCText();
    Example::setUpFlurryAnalyticsEvent(FE_QUEST_BOUGHT);
}

void CancelQuestSkip() {
    PutSkipQuestionAway();
}

}  // namespace Popup

void Popup2::QueueAQuestProgress() {
    auto& queue = popup.questprogressQueue;
    auto slot = std::ranges::find(queue, "");
    // shift_left returns the end of the range it moved, which here is the last position. When the
    // search finds no slot, A, B, C becomes A, C, C, and the new line then replaces the second C.
    // This needs a queue of at least two entries.
    if (slot == queue.end()) slot = std::shift_left(queue.begin() + 1, queue.end(), 1);
    *slot = quests.questprogressinfostring;
}

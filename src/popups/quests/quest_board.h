// The three quest cards that the quests page and the quest-beaten popup share. Tapping an open card asks
// whether to skip that quest for coins.
#pragma once

#include <array>
#include <string>

#include "toolkit/build.h"

namespace Popup {

struct QuestCard {
    // Locked once the quest is beaten.
    NuiButton* background = nullptr;
    NuiFlowingText* label = nullptr;
    // The price of a skip, or the word for complete.
    NuiFlowingText* status = nullptr;
};

struct QuestBoardState {
    NuiContainer* questMenuItemContainer = nullptr;
    std::array<QuestCard, 3> questCards{};
    // Never shown.
    NuiContainer* secretmessageMenuItemContainer = nullptr;
    NuiFlowingText* secretmessageLabel = nullptr;

    // The card that the skip question is about.
    int questtoskip = 0;
    // The quest-beaten popup is celebrating questGroup, and has yet to send the player to its reward.
    bool gBeatenGroup = false;
    // The new group's edge quests are still to be recounted.
    bool ColumnRowFlag = false;
};

void BuildQuestBoard();
void ResetQuestBoard();

void FillQuestCard(int slot, std::string_view text, bool complete);
void FillQuestCardsWithCurrentGroup();
std::string GetSkipQuestString();

// Gives the skip question its texts. It stays hidden until a card is tapped.
void PrepareSkipQuestion();
bool IsSkipQuestionShowing();
void ConfirmQuestSkip();
void CancelQuestSkip();

// For a way out of the quest-beaten popup that passes by the reward page: has that page follow.
void QueueOwedGroupReward();

}  // namespace Popup

namespace Popup2 {

// Queues the quests' latest progress line on the toast. A full queue loses its second-oldest line.
void QueueAQuestProgress();

}  // namespace Popup2

// The quest board: small goals in groups of three. Only the current group, the first that is not wholly
// beaten, advances. The table is read at each start; player progress keeps how far each quest has come.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/quest_type.h"

namespace Quests {

inline constexpr int kSlots = 3;
inline constexpr int kGroups = 19;

struct questData {
    int slot = 0;
    int number = 0;
    questType type = questType::INVALIDTYPE;
    // A letter, or "?" for any.
    std::string subtype;
    // A message key.
    std::string title;
    // The target.
    int M1 = 0;
    // The word length of FINDXYLETTERINAROW.
    int M2 = 0;
};

struct State {
    std::array<questData, 100> questdata;
    // The texts of the quest last beaten, and of the one last advanced.
    std::string questinfostring;
    std::string questprogressinfostring;
    // Finished groups whose reward no popup has taken on yet, oldest first.
    std::vector<int> unrewardedGroups;
};

void setupQuests();
// Replaces the table. Short records, and records past the hundredth, are logged and left empty.
void Parse(std::string_view text);
// For a downloaded quest table: its first number that is no whole number within its range.
std::optional<std::string> FirstProblem(std::string_view text);

// kGroups once all are beaten.
int findFirstNonCompleteQuestGroup();
bool hasPlayerBeatenQuestInSlot(int slot);
// The quest's title with its progress.
std::string Describe(int quest, bool asComplete = false);
std::string findNameofValidQuestforSlotNum(int slot, bool forcereportcompleted = false,
                                           bool showlastgroup = false);
// "MM:SS" within the hour.
std::string getTimeString(int seconds);

// Recounts an edge quest without telling the player.
void checkIfTopBottomOrSideRow(int slot);
// For this run, swaps each current quest that can no longer be reached for one that can.
void ensureCurrentQuestsAreBeatable();

void DealWithQuestsAfterWordFound();
void EventHappened(questType event);
void QuestTimeProgressed();

void SetQuestBeaten(int quest);
void SetQuestProgressed(int quest, int count);
void SetQuestProgressedNoInfo(int quest, int count);
// Shows any line on the quest toast.
void SetQuestProgressInfoStringForCodewords(std::string_view text);

// False in the modes whose play earns no quest events and no achievements.
bool ActivePackEarnsAwards();

}  // namespace Quests

inline Quests::State quests;

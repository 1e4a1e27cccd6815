/*
 * Keeps the achievements, quests and trophies the player has gained. Each setter ignores a number
 * outside its table or an award already settled; otherwise it writes the entry, remembers its
 * number as the latest and marks the matching save group.
 */
#include "progress/awards.h"

#include <algorithm>

#include "progress/pack_record.h"
#include "progress/saving.h"

namespace PlayerProgress {

namespace {

constexpr int achievementsInGame = 10;

}  // namespace

void SetAchievementWon(int whichachievement) {
    if (!InTable(AchievementsWon, whichachievement) || AchievementsWon[whichachievement] != 0) return;
    AchievementsWon[whichachievement] = 1;
    LastAchievementWon = whichachievement;
    SetNeedToSave(SAVE_ACHIEVEMENTS);
}

int GetAchievementWon(int whichachievement) {
    return EntryOf(AchievementsWon, whichachievement);
}

int getNumberOfAchievements() {
    // The table has 20 entries, but only the first ten belong to the game, so the rest are left
    // out of the count.
    return std::ranges::count(std::span(AchievementsWon).first(achievementsInGame), 1);
}

void SetHasBeatenQuest(int questnum, int status) {
    if (!InTable(HasPlayerBeatenQuests, questnum) || HasPlayerBeatenQuests[questnum] == QuestBeaten) return;
    HasPlayerBeatenQuests[questnum] = status;
    LastQuestBeaten = questnum;
    SetNeedToSave(SAVE_QUESTS);
}

int GetHasPlayerBeatenQuests(int questnum) {
    return EntryOf(HasPlayerBeatenQuests, questnum);
}

int GetNumberOfQuestsBeaten() {
    return std::ranges::count(HasPlayerBeatenQuests, QuestBeaten);
}

void SetPlayerOwnsTrophy(int trophynum) {
    if (!InTable(DoesPlayerOwnTrophies, trophynum) || DoesPlayerOwnTrophies[trophynum] != 0) return;
    DoesPlayerOwnTrophies[trophynum] = 1;
    LastTrophyFound = trophynum;
    SetNeedToSave(SAVE_TROPHIES);
}

int GetDoesPlayerOwnTrophy(int trophynum) {
    return EntryOf(DoesPlayerOwnTrophies, trophynum);
}

int GetNumberOfTrophiesOwned() {
    // Counts every non-zero entry as owned, by taking the zeros from the table's size.
    return MAXTROPHIES - std::ranges::count(DoesPlayerOwnTrophies, 0);
}

}  // namespace PlayerProgress

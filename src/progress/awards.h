// Achievements, quests and trophy words. A number outside its table reads 0 and cannot be set.
#pragma once

#include <array>

namespace PlayerProgress {

inline constexpr int MAXACHIEVEMENTS = 20;
inline constexpr int MAXQUESTS = 100;
inline constexpr int MAXTROPHIES = 50;
// A quest's value is its progress, or this once it is beaten.
inline constexpr int QuestBeaten = 65535;

inline std::array<int, MAXACHIEVEMENTS> AchievementsWon{};
inline std::array<int, MAXQUESTS> HasPlayerBeatenQuests{};
inline std::array<int, MAXTROPHIES> DoesPlayerOwnTrophies{};

inline int LastAchievementWon = 0;
inline int LastQuestBeaten = 0;
// -1 until a trophy is gained in this run.
inline int LastTrophyFound = 0;

void SetAchievementWon(int whichachievement);
int GetAchievementWon(int whichachievement);
// Among the game's ten.
int getNumberOfAchievements();

// A beaten quest never changes again.
void SetHasBeatenQuest(int questnum, int status);
int GetHasPlayerBeatenQuests(int questnum);
int GetNumberOfQuestsBeaten();

void SetPlayerOwnsTrophy(int trophynum);
int GetDoesPlayerOwnTrophy(int trophynum);
int GetNumberOfTrophiesOwned();

}  // namespace PlayerProgress

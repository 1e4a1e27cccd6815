// What puzzles cost and pay, and the first giant pack's trophy, quest and tower tables.
#pragma once

#include <string>
#include <string_view>

#include "data/quest_type.h"

namespace TextDataCreator {

// Tokens to open a puzzle of the active pack.
int getTokenCost(int puzzle);
// Below 10 the reward is in tokens, else in coins. A daily mode's reward is drawn once and then remembered.
int getSectionReward(int puzzle);
int getQuestReward(int group);

// 0 is no chapter.
int getTowerChapterNumberFromPuzzleNumber(int puzzle);

std::string getTrophyWord(int index);
std::string getTrophyWordNoSpaces(int index);
std::string GetTrophyCollectionName(int index);
// The trophy that finding this word wins, or -1: only in the first giant pack, and only once.
int IsWordATrophyWord(std::string_view word);

// Whether the player can still do this the required number of times.
bool checkValidQuest(questType type, int required, std::string_view subtype = {});

}  // namespace TextDataCreator

// The ten lasting milestones. Each watches one of the player's counters, and is won and announced once.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Achievements {

inline constexpr int kCount = 10;

enum class achievementType {
    INVALIDTYPE,
    COMPLETEXSECTIONS,
    FINDXWORDS,
    FINDSTARTLETTERA,
    FIND3LETTERWORDS,
    FIND11LETTERWORDS,
    FINDENDLETTERE,
};

struct achievementData {
    achievementType type = achievementType::INVALIDTYPE;
    // Message keys: the name, what to do, and what has been done.
    std::string title;
    std::string task1;
    std::string task2;
    std::string word;
    // The target.
    int num = 0;
};

struct State {
    std::array<achievementData, 20> achievements;
    // The slot last won. The popup queue copies it beside each popup.
    int whichAchievement = 0;
    // 0 to 100, as of the last getAchievementPerCent.
    std::array<int, kCount> achievementPerCent{};
};

void setupAchievements();
// Replaces the table. Short records, and records past the twentieth, are logged and left empty.
void Parse(std::string_view text);
// For a downloaded achievement table: its first number that is no whole number within its range.
std::optional<std::string> FirstProblem(std::string_view text);

// Awards every achievement that has been reached, and queues a popup for each.
void seeIfAchievement();
void getAchievementPerCent();
// Sends the slot's per cent to the platform's achievement service, if there is one.
void ReportToPlatform(int slot);

}  // namespace Achievements

inline Achievements::State achievements;

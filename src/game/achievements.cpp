/*
 * Reads the achievement table from text and measures each slot against one of the player's
 * counters. A slot's type selects a Watch, which pairs the counter with the popup to announce, so
 * the table itself supplies only type, texts and target. Slots left at INVALIDTYPE have no counter
 * and are skipped, which makes an unfilled table harmless to walk. ReportToPlatform sends the
 * stored per cent, so getAchievementPerCent has to run before it to bring the figure up to date.
 */
#include "game/achievements.h"

#include <cstdint>

#include "data/data.h"
#include "data/number_range.h"
#include "engine/text.h"
#include "game/quests.h"
#include "game/record_table.h"
#include "popups/popup.h"
#include "progress/awards.h"
#include "progress/getters.h"
#include "progress/puzzle_status.h"
#include "services/social/social_gaming_manager.h"

namespace Achievements {
namespace {

namespace progress = PlayerProgress;
using enum Popup::popupid;

constexpr std::string_view kKeywords[] = {"INVALIDTYPE",      "COMPLETEXSECTIONS", "FINDXWORDS",
                                          "FINDSTARTLETTERA", "FIND3LETTERWORDS",  "FIND11LETTERWORDS",
                                          "FINDENDLETTERE"};

// Indexed by slot, not by type, so moving a record in the table attaches it to another platform
// achievement.
constexpr std::array<const char*, kCount> kPlatformIds = {
    "zevk_ach_upandrunning", "zevk_ach_makingprogress", "zevk_ach_aforaction", "zevk_ach_littlewords",
    "zevk_ach_bigwords",     "zevk_ach_sectionmaster",  "zevk_ach_wordmaster", "zevk_ach_eattheend",
    "zevk_ach_wordexpert",   "zevk_ach_sectionexpert"};

struct Watch {
    int (*counter)() = nullptr;
    Popup::popupid announcement = NONE;
};

// By achievementType.
constexpr Watch kWatches[] = {
    {},
    {progress::GetNumberOfSectionsCompleted, ACHIEVEMENT_X_SECTIONS_FOUND},
    {progress::GetNumberOfWordsFound, ACHIEVEMENT_X_WORDS_FOUND},
    {progress::GetNumberOfWordsFoundStartingWithA, ACHIEVEMENT_STARTWITHA},
    {progress::GetNumberOf3LetterWordsFound, ACHIEVEMENT_3LETTERS},
    {progress::GetNumberOf11LetterWordsFound, ACHIEVEMENT_11LETTERS},
    {progress::GetNumberOfWordsFoundEndE, ACHIEVEMENT_ENDWITHE},
};

// The type is used directly as an index, so kWatches needs one entry for each enumerator, in the
// same order.
const Watch& WatchOf(const achievementData& data) {
    return kWatches[static_cast<int>(data.type)];
}

// The target.
constexpr NumberCell kNumbers[] = {{kRecordMarker, 6, Ranges::whole}};

achievementData ReadAchievement(const RecordCells& cells) {
    return {.type = FromKeyword<achievementType>(kKeywords, cells[1]),
            .title = std::string(cells[2]),
            .task1 = std::string(cells[3]),
            .task2 = std::string(cells[4]),
            .word = std::string(cells[5]),
            .num = CellNumber("Achievements", kNumbers, kRecordMarker, cells, 6).value_or(0)};
}

}  // namespace

void setupAchievements() {
    Parse(Data::GetRequiredText("ZEVK_Achievements"));
}

void Parse(std::string_view text) {
    // ReadAchievement reads cells up to index 6, hence seven to a record.
    ReadRecords<achievementData>(text, achievements.achievements, 7, ReadAchievement);
}

std::optional<std::string> FirstProblem(std::string_view text) {
    return FirstCellProblem(text, kNumbers);
}

void seeIfAchievement() {
    if (!Quests::ActivePackEarnsAwards()) return;
    achievements.whichAchievement = 0;
    for (int slot = 0; slot < kCount; ++slot) {
        const achievementData& data = achievements.achievements[slot];
        const Watch& watch = WatchOf(data);
        if (!watch.counter || progress::GetAchievementWon(slot) || watch.counter() < data.num) continue;
        progress::SetAchievementWon(slot);
        // Set before queueing, because the queue takes its copy of the slot then; several slots
        // can be won in one call.
        achievements.whichAchievement = slot;
        Popup::QueueAPopup(watch.announcement, false);
    }
}

void getAchievementPerCent() {
    for (int slot = 0; slot < kCount; ++slot) {
        const achievementData& data = achievements.achievements[slot];
        const Watch& watch = WatchOf(data);
        if (!watch.counter) continue;
        // Multiplied in 64 bits, since 100 times a counter above about 21 million would overflow
        // an int. 37 of 50 gives 74, 2 of 3 rounds down to 66, and 60 of 50 is capped from 120 to
        // 100.
        const std::int64_t perCent = data.num == 0 ? 0 : std::int64_t{100} * watch.counter() / data.num;
        achievements.achievementPerCent[slot] = static_cast<int>(std::min<std::int64_t>(perCent, 100));
    }
}

void ReportToPlatform(int slot) {
    if (!SocialGamingManager::system) return;
    SocialGamingManager::system->ReportAchievement(kPlatformIds[slot],
                                                   static_cast<float>(achievements.achievementPerCent[slot]));
}

}  // namespace Achievements

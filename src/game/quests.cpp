/*
 * Runs the quests, which are played a group at a time: the first group with an unbeaten quest is
 * the open one. Parse fills the table, while progress is saved per quest in player progress, as a
 * count or as the mark for beaten. Found words, events and play time each pick the open quests
 * they concern and pass a new count to AdvanceTo, which either saves it or beats the quest.
 * Beating the last quest of a group opens the next and puts the finished group on the list of
 * unrewarded ones.
 */
#include "game/quests.h"

#include <fmt/format.h>

#include <optional>

#include "data/data.h"
#include "data/number_range.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "data/store/rewards.h"
#include "data/text_handler.h"
#include "engine/text.h"
#include "game/record_table.h"
#include "game/sfx.h"
#include "popups/popup.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/time_values.h"
#include "progress/words.h"

namespace Quests {
namespace {

namespace progress = PlayerProgress;
using enum questType;

// FromKeyword is given only this array and the cell, so the place in the array is what ties a
// keyword to its questType. Keep both in the same order.
constexpr std::string_view kKeywords[] = {
    "INVALIDTYPE",           "FINDXHORIZONTAL",       "FINDXVERTICAL",           "FINDXWORDS",
    "FINDWORDBEGINNINGWITH", "FINDWORDENDINGWITH",    "FINDWORDSTARTANDENDWITH", "COMPLETETHEMEDSECTION",
    "FINDATROPHY",           "COMPLETEATROPHYSET",    "USEREMOVELETTERS",        "COMPLETETOPROW",
    "COMPLETEBOTTOMROW",     "COMPLETELEFTCOLUMN",    "COMPLETERIGHTCOLUMN",     "USEREVEALALETTER",
    "PLAYFORXMOREMINUTES",   "FINDXHORIZONTALINAROW", "FINDXVERTICALINAROW",     "EARNXCOINS",
    "FINDXYLETTERINAROW",    "FINDXWORDSWITHYINTHEM"};

constexpr int kMapSide = FamilyInfo(PackFamily::Raruriz).mapColumns;
// What one call of QuestTimeProgressed adds, so it has to be called once for every five seconds of
// play.
constexpr int kSecondsPerTick = 5;
constexpr int kCoinsPerToast = 5;
constexpr int kStandInTarget = 20;

// One side of the giant crossword's map. Whether a completed section touches it is judged by the section's
// number alone, whatever pack it came from, so a high number from a larger map still reaches the bottom row
// and the columns; the recount itself always reads the giant crossword.
struct Edge {
    // The sections of an edge are firstSection plus multiples of stride: 1 apart along a row, a
    // whole map side apart down a column.
    int firstSection = 0;
    int stride = 1;

    // On a map with sides of 10, the right column starts at 9 and holds 29, since 29 % 10 is 9.
    // The bottom row starts at 90 and holds 93. The top row needs its own test, because every
    // section is at or above 0.
    bool Holds(int section) const {
        if (stride == kMapSide) return section % kMapSide == firstSection;
        return firstSection == 0 ? section < kMapSide : section >= firstSection;
    }

    int CountCompleted() const {
        int count = 0;
        for (int step = 0; step < kMapSide; ++step)
            count += progress::GetStatusOfThisBrimvastPuzzle(firstSection + step * stride) ==
                     progress::StatusComplete;
        return count;
    }
};

// Gives nothing for other types, so it also serves as the test for an edge quest.
std::optional<Edge> EdgeOf(questType type) {
    switch (type) {
        case COMPLETETOPROW: return Edge{0, 1};
        case COMPLETEBOTTOMROW: return Edge{kMapSide * (kMapSide - 1), 1};
        case COMPLETELEFTCOLUMN: return Edge{0, kMapSide};
        case COMPLETERIGHTCOLUMN: return Edge{kMapSide - 1, kMapSide};
        default: return std::nullopt;
    }
}

constexpr int kQuestCount = kGroups * kSlots;

// A quest's place, its target and its word length. Progress is saved where a beaten quest is marked, so a
// target stays below the mark.
constexpr NumberCell kNumbers[] = {
    {kRecordMarker, 1, {0, kSlots - 1}},
    {kRecordMarker, 2, {0, kQuestCount - 1}},
    {kRecordMarker, 6, {0, progress::QuestBeaten - 1}},
    {kRecordMarker, 7, Ranges::whole},
};

questData ReadQuest(const RecordCells& cells) {
    const auto number = [&](int cell) {
        // A number that cannot be read becomes 0, so a faulty cell does not stop the rest of the
        // table from loading.
        return CellNumber("Quests", kNumbers, kRecordMarker, cells, cell).value_or(0);
    };
    return {.slot = number(1),
            .number = number(2),
            .type = FromKeyword<questType>(kKeywords, cells[3]),
            .subtype = std::string(cells[4]),
            .title = std::string(cells[5]),
            .M1 = number(6),
            .M2 = number(7)};
}

int ProgressOf(int quest) {
    return progress::GetHasPlayerBeatenQuests(quest);
}
bool IsBeaten(int quest) {
    return ProgressOf(quest) == progress::QuestBeaten;
}

// Taken before any of them advances, so that one event never reaches into the next group.
std::vector<int> OpenQuests() {
    std::vector<int> open;
    const int group = findFirstNonCompleteQuestGroup();
    // Once everything is beaten there is no open group, and the loop below would run past the last
    // quest.
    if (group == kGroups) return open;
    for (int quest = group * kSlots; quest < (group + 1) * kSlots; ++quest)
        if (!IsBeaten(quest)) open.push_back(quest);
    return open;
}

// The count is the new total, not a step. At the target the beaten mark is saved in place of the
// count, so anything beyond the target is dropped. With announce false the progress is saved
// without the popup and the sound; beating the quest is still announced.
void AdvanceTo(int quest, int count, bool announce = true) {
    if (count >= quests.questdata[quest].M1)
        SetQuestBeaten(quest);
    else if (announce)
        SetQuestProgressed(quest, count);
    else
        SetQuestProgressedNoInfo(quest, count);
}

void AdvanceByOne(int quest) {
    AdvanceTo(quest, ProgressOf(quest) + 1);
}

bool WordCounts(const questData& quest, std::string_view word, bool across) {
    // An empty subtype gives the null character here, so reading it is well defined.
    const char letter = quest.subtype[0];
    switch (quest.type) {
        case FINDXWORDS: return true;
        case FINDXHORIZONTAL:
        case FINDXHORIZONTALINAROW: return across;
        case FINDXVERTICAL:
        case FINDXVERTICALINAROW: return !across;
        case FINDWORDBEGINNINGWITH: return word.starts_with(letter);
        case FINDWORDENDINGWITH: return word.ends_with(letter);
        case FINDWORDSTARTANDENDWITH:
            // A '?' accepts any letter as long as both ends match. A word of one letter begins and
            // ends alike, so it counts. The empty test has to come first, as front and back need a
            // letter.
            return !word.empty() && word.front() == word.back() && (letter == '?' || word.front() == letter);
        case FINDXYLETTERINAROW: return std::ssize(word) == quest.M2;
        case FINDXWORDSWITHYINTHEM: return word.find(letter) != word.npos;
        default: return false;
    }
}

// For these a word that does not fit sends the count back to 0.
bool CountsARun(questType type) {
    return type == FINDXHORIZONTALINAROW || type == FINDXVERTICALINAROW || type == FINDXYLETTERINAROW;
}

// The quests that count one for each event of their own type; word and play-time quests count otherwise.
bool CountsEvents(questType type) {
    return type == COMPLETETHEMEDSECTION || type == FINDATROPHY || type == USEREMOVELETTERS ||
           type == USEREVEALALETTER;
}

void ApplyEvent(int quest, questType event) {
    const questType type = quests.questdata[quest].type;
    if (const auto edge = EdgeOf(type)) {
        // Edge quests listen for a completed section rather than for their own type. The edge is
        // counted afresh instead of adding one, so finishing the same section twice does not count
        // twice. LastThemedPuzzleCompleted must be set before the event is sent.
        if (event == COMPLETETHEMEDSECTION && edge->Holds(progress::LastThemedPuzzleCompleted))
            AdvanceTo(quest, edge->CountCompleted());
    } else if (type == COMPLETEATROPHYSET) {
        if (event == FINDATROPHY && Popup::IsLastTrophysSetComplete()) AdvanceByOne(quest);
    } else if (type == event && type == EARNXCOINS) {
        const int total = ProgressOf(quest) + progress::lastCoinsReward;
        // Small rewards would bring up a message each time, so only totals that are multiples of 5
        // are announced: 12 plus 5 is saved quietly, 15 plus 5 is shown.
        AdvanceTo(quest, total, total % kCoinsPerToast == 0);
    } else if (type == event && CountsEvents(type)) {
        AdvanceByOne(quest);
    }
}

}  // namespace

void setupQuests() {
    Parse(Data::GetRequiredText("ZEVK_Quests"));
}

void Parse(std::string_view text) {
    ReadRecords<questData>(text, quests.questdata, 8, ReadQuest);
}

std::optional<std::string> FirstProblem(std::string_view text) {
    return FirstCellProblem(text, kNumbers);
}

// Counts the unbroken run of beaten quests from the start. With three slots, a first unbeaten
// quest 4 gives group 1. When all are beaten the result is kGroups, which is not a valid group, so
// callers test for it before using the table.
int findFirstNonCompleteQuestGroup() {
    int quest = 0;
    while (quest < kGroups * kSlots && IsBeaten(quest)) ++quest;
    return quest / kSlots;
}

bool hasPlayerBeatenQuestInSlot(int slot) {
    const int group = findFirstNonCompleteQuestGroup();
    const int quest = group * kSlots + slot;
    // The first test must stay in front, since quest lies past the end of the table when all
    // groups are done. A count that has reached its target is accepted even without the beaten
    // mark, because SetQuestProgressedNoInfo can save one.
    return group == kGroups || IsBeaten(quest) || ProgressOf(quest) >= quests.questdata[quest].M1;
}

std::string Describe(int quest, bool asComplete) {
    const questData& data = quests.questdata[quest];
    const std::string& title = TextHandler::GetString(data.title);
    // A beaten quest holds the mark instead of a count, so its target is shown. A saved count
    // above the target is cut down to it.
    const int count = asComplete || IsBeaten(quest) ? data.M1 : std::min(ProgressOf(quest), data.M1);
    if (data.type == PLAYFORXMOREMINUTES)
        return fmt::format("{} ({} / {})", title, getTimeString(count), getTimeString(data.M1));
    if (data.type == INVALIDTYPE || data.M1 == 1) return title;
    return fmt::format("{} ({}/{})", title, count, data.M1);
}

std::string findNameofValidQuestforSlotNum(int slot, bool forcereportcompleted, bool showlastgroup) {
    int group = findFirstNonCompleteQuestGroup();
    if (group == kGroups) return TextHandler::GetString("nomorequestsMess");
    // When a group has just been finished the open one is already the next, so this steps back to
    // describe the finished one. The first group has none before it and stays.
    if (showlastgroup) group = std::max(group - 1, 0);
    return Describe(group * kSlots + slot, forcereportcompleted);
}

std::string getTimeString(int seconds) {
    return progress::makeasmalltimestring(seconds);
}

void checkIfTopBottomOrSideRow(int slot) {
    const int group = findFirstNonCompleteQuestGroup();
    if (group == kGroups) return;
    const int quest = group * kSlots + slot;
    // Refreshes the saved count without going through AdvanceTo, so a full edge is not marked as
    // beaten here.
    if (const auto edge = EdgeOf(quests.questdata[quest].type))
        SetQuestProgressedNoInfo(quest, edge->CountCompleted());
}

void ensureCurrentQuestsAreBeatable() {
    for (const int quest : OpenQuests()) {
        questData& data = quests.questdata[quest];
        // Only what is still missing has to be possible: a target of 10 with 7 done is checked for
        // 3.
        if (TextDataCreator::checkValidQuest(data.type, data.M1 - ProgressOf(quest), data.subtype)) continue;
        // Replaces the quest in the loaded table only. Its number stays and the saved count
        // carries over, so with 4 already done, 16 more words beat it.
        data = {.slot = data.slot,
                .number = data.number,
                .type = FINDXWORDS,
                .subtype = "NULL",
                .title = "extraquestMess",
                .M1 = kStandInTarget};
    }
}

void DealWithQuestsAfterWordFound() {
    if (!progress::AreFirstNewPuzzlesOpen()) return;
    for (const int quest : OpenQuests()) {
        const questData& data = quests.questdata[quest];
        if (WordCounts(data, progress::LastWordFound, progress::LastWordFoundIsHoriz))
            AdvanceByOne(quest);
        else if (CountsARun(data.type) && ProgressOf(quest) != 0)
            SetQuestProgressed(quest, 0);
    }
}

void EventHappened(questType event) {
    if (!ActivePackEarnsAwards()) return;
    for (const int quest : OpenQuests()) ApplyEvent(quest, event);
}

void QuestTimeProgressed() {
    // Time is added without a message, which would otherwise appear at every tick.
    for (const int quest : OpenQuests())
        if (quests.questdata[quest].type == PLAYFORXMOREMINUTES)
            AdvanceTo(quest, ProgressOf(quest) + kSecondsPerTick, false);
}

void SetQuestBeaten(int quest) {
    // Read before the quest is marked, because the comparison below needs the group that was open
    // until now. It differs afterwards only if this was the group's last unbeaten quest.
    const int group = findFirstNonCompleteQuestGroup();
    quests.questinfostring = Describe(quest, true);
    progress::SetHasBeatenQuest(quest, progress::QuestBeaten);
    if (findFirstNonCompleteQuestGroup() != group) quests.unrewardedGroups.push_back(group);
    Popup::QueueAPopup(Popup::popupid::QUEST_BEATEN, false);
}

void SetQuestProgressed(int quest, int count) {
    SetQuestProgressedNoInfo(quest, count);
    Popup2::QueueAQuestProgress();
    Sfx::Play("questprogress");
}

void SetQuestProgressedNoInfo(int quest, int count) {
    progress::SetHasBeatenQuest(quest, count);
    // Has to follow the saving, since Describe reads the count back from progress.
    quests.questprogressinfostring = Describe(quest);
}

void SetQuestProgressInfoStringForCodewords(std::string_view text) {
    quests.questprogressinfostring = text;
    Popup2::QueueAQuestProgress();
}

// Asked for events only; found words and play time do not pass through this test.
bool ActivePackEarnsAwards() {
    const Packs pack = packState.puzzleplaying;
    return pack != Packs::CROSSWORDCLIMBER && pack != Packs::JIGSAW && pack != Packs::FOTD &&
           pack != Packs::MISSINGLETTERS;
}

}  // namespace Quests

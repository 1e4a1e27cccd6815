/*
 * Answers what a puzzle costs and pays by picking the active pack's tables and indexing them, with
 * fixed amounts where no table applies. Daily modes instead draw a reward and keep it in
 * packState, so a later call finds the same one. The trophy and quest queries join the store's
 * tables with what PlayerProgress has recorded, and change neither.
 */
#include "data/store/rewards.h"

#include <algorithm>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/store/lookup.h"
#include "data/store/random.h"
#include "data/store/store.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"

namespace TextDataCreator {

namespace {

constexpr int defaultTokenCost = 10;
constexpr int defaultReward = 25;
constexpr int eventReward = 10;
constexpr int themedDailyCoins = 50;
constexpr int tokenReward = 1;
constexpr int mostDailyCoins = 100;
// Holding exactly 10 counts as short in DrawDailyReward, but not for a themed daily in
// getSectionReward.
constexpr int fewTokens = 10;

constexpr int trophiesPerSet = 3;
// Quests that need fresh sections draw on the first giant pack and one tower.
constexpr int questSections = RARURIZSNUMPERPACK + TWNUMPERPACK;
// Serves both as the length of an edge and as the step from one row to the next, so the edge
// quests rely on the map being square.
constexpr int giantMapSide = FamilyInfo(PackFamily::Raruriz).mapColumns;

struct PriceTables {
    std::span<const int> costs;
    std::span<const int> rewards;
};

// Empty for the single modes.
PriceTables ActivePrices() {
    const Store& store = comp();
    const PackFamily family = ActiveFamily();
    // Cuts the active pack's share out of arrays that hold a whole family. Towers and cryptics
    // skip this because their tables hold one pack's worth of entries, which all towers share.
    const auto part = [family](const auto& costs, const auto& rewards) {
        const Packs pack = packState.puzzleplaying;
        return PriceTables{PackPart(costs, family, pack), PackPart(rewards, family, pack)};
    };
    switch (family) {
        case PackFamily::Raruriz: return part(store.RarurizTokenCostPerPuzzle, store.RarurizsectionRewards);
        case PackFamily::DailyDiamond:
            return part(store.NEWDailyDiamondTokenCostPerPuzzle, store.NEWDailyDiamondsectionRewards);
        case PackFamily::Tower: return {store.towerTokenCostPerPuzzle, store.towersectionRewards};
        case PackFamily::Codewords:
            return part(store.CodewordTokenCostPerPuzzle, store.CodewordsectionRewards);
        case PackFamily::WordSlide:
            return part(store.WordSlideTokenCostPerPuzzle, store.WordSlidesectionRewards);
        case PackFamily::Quotefalls:
            return part(store.QuotefallTokenCostPerPuzzle, store.QuotefallsectionRewards);
        case PackFamily::Cryptic: return {store.CrypticTokenCostPerPuzzle, store.CrypticsectionRewards};
        case PackFamily::SevenWords:
            return part(store.SevenWordsTokenCostPerPuzzle, store.SevenWordssectionRewards);
        case PackFamily::Cryptograms:
            return part(store.CryptogramTokenCostPerPuzzle, store.CryptogramsectionRewards);
        case PackFamily::None: break;
    }
    return {};
}

// A player who is short of tokens wins one 6 times in 15, and more coins the other times.
void DrawDailyReward() {
    if (PlayerProgress::Tokens > fewTokens) {
        // The draw is normally 0 to 9, so this pays 20 to 65 coins in steps of 5.
        packState.DDcoinsreward = 20 + 5 * GetIntRandomRange(0, 10);
    } else if (GetIntRandomRange(0, 15) <= 5) {
        packState.DDtokensreward = tokenReward;
    } else {
        // Normally 25 to 95 coins. The rare draw of 15 itself gives 100, which is still within
        // mostDailyCoins.
        packState.DDcoinsreward = 25 + 5 * GetIntRandomRange(0, 15);
    }
}

int DailyReward() {
    int& coins = packState.DDcoinsreward;
    int& tokens = packState.DDtokensreward;
    // Both at zero means that nothing has been drawn yet. A draw sets just one of the two, and the
    // other stays zero, which is how the next line tells coins from a token.
    if (coins == 0 && tokens == 0) DrawDailyReward();
    // The references write the limit back as well: a stored 150 becomes 100 in packState, not just
    // in the result.
    if (coins != 0) return coins = std::min(coins, mostDailyCoins);
    return tokens = std::min(tokens, tokenReward);
}

bool OwnsTrophy(int index) {
    return PlayerProgress::GetDoesPlayerOwnTrophy(index) == 1;
}

int IncompleteTrophySets() {
    int sets = 0;
    // A set is three neighbouring indexes: 0 to 2, 3 to 5 and so on, 15 sets in all. trophyCount
    // must stay a multiple of three, or first + 2 would pass the last trophy.
    for (int first = 0; first < trophyCount; first += trophiesPerSet) {
        if (!OwnsTrophy(first) || !OwnsTrophy(first + 1) || !OwnsTrophy(first + 2)) ++sets;
    }
    return sets;
}

// Walks one edge of the giant map from its first section. A step of 1 follows a row and a step of
// giantMapSide follows a column; one section short of complete is enough for true.
bool EdgeIsUnfinished(int firstSection, int step) {
    for (int i = 0; i < giantMapSide; ++i) {
        if (PlayerProgress::GetStatusOfThisBrimvastPuzzle(firstSection + i * step) !=
            PlayerProgress::StatusComplete)
            return true;
    }
    return false;
}

}  // namespace

int getTokenCost(int puzzle) {
    return At(ActivePrices().costs, puzzle, defaultTokenCost);
}

int getSectionReward(int puzzle) {
    switch (packState.puzzleplaying) {
        case Packs::DTC: return PlayerProgress::Tokens < fewTokens ? tokenReward : themedDailyCoins;
        case Packs::CROSSWORDCLIMBER:
        case Packs::JIGSAW: return eventReward;
        case Packs::OLDDAILYDIAMOND:
        case Packs::FOTD:
        case Packs::MISSINGLETTERS: return DailyReward();
        default: return At(ActivePrices().rewards, puzzle, defaultReward);
    }
}

int getQuestReward(int group) {
    return At(comp().questRewards, group);
}

int getTowerChapterNumberFromPuzzleNumber(int puzzle) {
    return At(comp().towerchapters, puzzle);
}

std::string getTrophyWord(int index) {
    return std::string(At(comp().trophydata, index).word);
}

std::string getTrophyWordNoSpaces(int index) {
    std::string word = getTrophyWord(index);
    std::erase(word, '^');
    return word;
}

std::string GetTrophyCollectionName(int index) {
    return std::string(At(comp().trophydata, index).collectionname);
}

int IsWordATrophyWord(std::string_view word) {
    if (packState.puzzleplaying != Packs::RARURIZ1 || word.empty()) return -1;
    for (int index = 0; index < trophyCount; ++index) {
        // The word must match the stored form, including any '^' that getTrophyWordNoSpaces would
        // remove. The first match decides, so an owned trophy ends the search with -1.
        if (comp().trophydata[index].word == word) return OwnsTrophy(index) ? -1 : index;
    }
    return -1;
}

bool checkValidQuest(questType type, int required, std::string_view /*subtype*/) {
    switch (type) {
        case questType::COMPLETETHEMEDSECTION:
        case questType::USEREMOVELETTERS:
            // Compares the sections still left with the number asked for: with 5 left, a quest for
            // 5 is valid and one for 6 is not.
            return questSections - PlayerProgress::GetNumberOfSectionsCompleted() >= required;
        case questType::FINDATROPHY:
            return trophyCount - PlayerProgress::GetNumberOfTrophiesOwned() >= required;
        case questType::COMPLETEATROPHYSET: return IncompleteTrophySets() >= required;
        // The four edge quests ignore the required number, since each asks for one whole edge and
        // stays possible while a section of it is unfinished.
        case questType::COMPLETETOPROW: return EdgeIsUnfinished(0, 1);
        case questType::COMPLETEBOTTOMROW: return EdgeIsUnfinished(RARURIZSNUMPERPACK - giantMapSide, 1);
        case questType::COMPLETELEFTCOLUMN: return EdgeIsUnfinished(0, giantMapSide);
        case questType::COMPLETERIGHTCOLUMN: return EdgeIsUnfinished(giantMapSide - 1, giantMapSide);
        default: return true;
    }
}

}  // namespace TextDataCreator

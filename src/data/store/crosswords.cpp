/*
 * Finds clue texts and counts words for whichever pack packState names as active. ActiveClues
 * picks that pack's table and cuts out the puzzle's across and down lists; the queries then search
 * those lists by printed clue number or take their sizes. Since the pack is shared state and not
 * an argument, counting over all packs has to switch it and put it back. The grand total is kept
 * in the store.
 */
#include "data/store/crosswords.h"

#include <optional>

#include "data/pack_state.h"
#include "data/packs.h"
#include "data/store/daily_themed.h"
#include "data/store/daily_words.h"
#include "data/store/lookup.h"
#include "data/store/store.h"
#include "progress/cryptic_clues.h"

namespace TextDataCreator {

namespace {

constexpr const char* noClue = "ERROR";
constexpr const char* noName = "hello";
constexpr int highestOneDigitClue = 9;

enum Direction { Across = 0, Down = 1 };

// A puzzle's clues, by direction.
using Clues = std::array<std::span<const std::string_view>, 2>;

template <typename Puzzles>
Clues CluesAt(const Puzzles& puzzles, int puzzle) {
    // A puzzle number outside the table gives two empty lists, so a lookup ends in "ERROR" and a
    // count in 0.
    if (!Holds(puzzles, puzzle)) return {};
    const auto& record = puzzles[puzzle];
    // The clue arrays have a fixed size. The counts cut off the unused tail, which getNumWords
    // would otherwise count as words.
    return {std::span(record.acrossclues).first(record.numacrossclues),
            std::span(record.downclues).first(record.numdownclues)};
}

// None when the active pack is not a crossword.
std::optional<Clues> ActiveClues(int puzzle) {
    const Store& store = comp();
    const Packs pack = packState.puzzleplaying;
    if (pack == Packs::DTC) return CluesAt(store.DTCpuzzledata, puzzle);
    if (pack == Packs::OLDDAILYDIAMOND) return CluesAt(store.DDpuzzledata, puzzle);
    switch (const PackFamily family = FamilyOf(pack)) {
        case PackFamily::Raruriz: return CluesAt(PackPart(store.puzzledata, family, pack), puzzle);
        case PackFamily::DailyDiamond:
            return CluesAt(PackPart(store.NEWDailyDiamondpuzzledata, family, pack), puzzle);
        case PackFamily::Tower: return CluesAt(PackPart(store.Towerpuzzledata, family, pack), puzzle);
        case PackFamily::Cryptic: return CluesAt(store.Crypticpuzzledata, puzzle);
        default: return std::nullopt;
    }
}

// For a cryptic clue this also makes it the one that player progress has selected.
std::string_view Wording(const Clues& clues, int puzzle, Direction direction, int index) {
    // The test for a cryptic pack comes first because ShowCrypticOrSimple also changes the
    // selected clue. The other wording is read at the same index, so both tables must list a
    // puzzle's clues in the same order.
    if (AnyCryptic() && !PlayerProgress::ShowCrypticOrSimple(puzzle, direction, index)) {
        return At(CluesAt(comp().CrypticAltpuzzledata, puzzle)[direction], index);
    }
    return At(clues[direction], index);
}

std::string ClueText(int puzzle, Direction direction, int number) {
    const std::optional<Clues> clues = ActiveClues(puzzle);
    const int index = clues ? FindClue((*clues)[direction], number) : -1;
    if (index < 0) return noClue;
    const std::string_view text = Wording(*clues, puzzle, direction, index);
    // Drops the number and its dot: 2 characters for "7.", 3 for "12.". The min below matters
    // because substr throws when the start lies past the end.
    const size_t numberLength = number <= highestOneDigitClue ? 2 : 3;
    return std::string(text.substr(std::min(numberLength, text.size())));
}

int CountWords(Packs pack, int puzzles) {
    // getNumWords reads the active pack, so the switch must come before the loop and the restore
    // after it; a return in between would leave the player in another pack.
    ProtectAndSetPuzzlePlaying(pack);
    int words = 0;
    for (int puzzle = 0; puzzle < puzzles; ++puzzle) words += getNumWords(puzzle);
    RestorePuzzlePlaying();
    return words;
}

}  // namespace

int FindClue(std::span<const std::string_view> clues, int number) {
    // Two characters decide the match: "1." for 1 and "12" for 12, so clue 1 is not mistaken for
    // "12.". A number of three digits makes a longer prefix and matches nothing.
    const std::string prefix = std::to_string(number) + (number <= highestOneDigitClue ? "." : "");
    for (int index = 0; index < std::ssize(clues); ++index) {
        if (clues[index].substr(0, 2) == prefix) return index;
    }
    return -1;
}

std::string getAcrossClueFromClueNumber(int puzzle, int number) {
    switch (packState.puzzleplaying) {
        case Packs::CROSSWORDCLIMBER: return "CC across clue";
        case Packs::JIGSAW: return "Jigsaw";
        case Packs::FOTD: return getFOTDQuestion();
        case Packs::MISSINGLETTERS: return getMissingLettersQuestion();
        default: return ClueText(puzzle, Across, number);
    }
}

std::string getDownClueFromClueNumber(int puzzle, int number) {
    switch (packState.puzzleplaying) {
        case Packs::CROSSWORDCLIMBER: return "cc down clue";
        case Packs::JIGSAW: return "Jigsaw";
        default: return ClueText(puzzle, Down, number);
    }
}

int getNumWords(int puzzle) {
    if (const std::optional<Clues> clues = ActiveClues(puzzle)) {
        return static_cast<int>((*clues)[Across].size() + (*clues)[Down].size());
    }
    // Reached when the active pack has no crossword clues; a puzzle that is not seven words then
    // counts as one word.
    return AnySevenWords() ? sevenWordsAnswers : 1;
}

int getWholeNumberOfWords() {
    int& total = comp().wholenumberofwords;
    // A total below 1 stands for not counted yet. The reference lets the sum below go straight
    // into the store.
    if (total >= 1) return total;
    // On a day without a themed puzzle this number is 0, and the themed dailies add nothing to the
    // total for the rest of the run.
    total = CountWords(Packs::DTC, HowManyDTCPuzzlesUptoAndIncludingThisDate());
    using enum PackFamily;
    for (PackFamily family : {Raruriz, Cryptic, Tower, DailyDiamond, SevenWords}) {
        const PackFamilyInfo& info = FamilyInfo(family);
        for (Packs pack = info.first; pack <= info.Last(); ++pack)
            total += CountWords(pack, info.puzzlesPerPack);
    }
    return total;
}

std::string getName(int puzzle) {
    if (packState.puzzleplaying == Packs::FOTD) return getFOTDQuestion();
    if (packState.puzzleplaying == Packs::MISSINGLETTERS) return getMissingLettersQuestion();
    const std::optional<Clues> clues = ActiveClues(puzzle);
    // Wording may also select clue 0 in player progress when the pack is cryptic.
    return clues ? std::string(Wording(*clues, puzzle, Across, 0)) : noName;
}

}  // namespace TextDataCreator

// The puzzle store's fields. The packs of a family lie one after another in slot order. Texts are views into
// the loaded files, which the store keeps. Prefer the queries: they check their bounds.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "data/store/sizes.h"

namespace TextDataCreator {

template <int Size>
using Squares = std::array<char, Size>;
template <int Size>
using Texts = std::array<std::string_view, Size>;
template <int Size>
using Numbers = std::array<int, Size>;

// Each clue begins with its number: "7.Text" or "12.Text".
struct puzzleData {
    int numacrossclues = 0;
    int numdownclues = 0;
    Texts<20> acrossclues{};
    Texts<20> downclues{};
};

struct dtcpuzzleData {
    std::string_view date;  // day-month-year, the year less 2000
    std::string_view title;
    std::string_view blurb;
    int xpos = 0;
    int ypos = 0;
    int numacrossclues = 0;
    int numdownclues = 0;
    Texts<15> acrossclues{};
    Texts<15> downclues{};
    std::array<bool, 15> acrosscluesthemed{};
    std::array<bool, 15> downcluesthemed{};
};

struct trophyData {
    int collectionnum = 0;
    std::string_view collectionname;
    int trophynum = 0;
    int puzzlenum = 0;
    std::string_view word;
    int wordnuminwholepuzzle = 0;
};

struct RarurizContent {
    Squares<numRarurizPacks * TDGLSIZE> gridLetters{}, gridShape{};
    std::array<puzzleData, numRarurizPacks * RARURIZSNUMPERPACK> puzzledata{};
    Numbers<numRarurizPacks * RARURIZSNUMPERPACK> RarurizTokenCostPerPuzzle{}, RarurizsectionRewards{};
    std::array<trophyData, trophyCount> trophydata{};
    Numbers<questGroupCount> questRewards{};
};

struct DiamondContent {
    Squares<numnNEWDailyDiamondpacks * NDDGLSIZE> NEWDailyDiamondgridLetters{}, NEWDailyDiamondgridShape{};
    std::array<puzzleData, numnNEWDailyDiamondpacks * NDDNUMPERPACK> NEWDailyDiamondpuzzledata{};
    Numbers<numnNEWDailyDiamondpacks * NDDNUMPERPACK> NEWDailyDiamondTokenCostPerPuzzle{},
        NEWDailyDiamondsectionRewards{};
    int NumberOfNEWDailyDiamondPuzzles = 0;

    // The old daily diamond.
    Squares<TDGLSIZE> DDgridLetters{}, DDgridShape{};
    std::array<puzzleData, RARURIZSNUMPERPACK> DDpuzzledata{};
    int NumberOfDailyDiamondPuzzles = 0;
};

struct TowerContent {
    Squares<numtowerpacks * TWGLSIZE> TowergridLetters{}, TowergridShape{};
    std::array<puzzleData, numtowerpacks * TWNUMPERPACK> Towerpuzzledata{};
    // Shared by all ten packs, and read from the first giant crossword's file.
    Numbers<TWNUMPERPACK> towerchapters{}, towerTokenCostPerPuzzle{}, towersectionRewards{};
    int NumberOfTowerPuzzles = 0;
};

struct CrypticContent {
    Squares<crypticGridSize> CrypticgridLetters{}, CrypticgridShape{};
    // A clue's simple wording has the same index in the alternative record as its cryptic wording.
    std::array<puzzleData, crypticPuzzleCount> Crypticpuzzledata{}, CrypticAltpuzzledata{};
    Numbers<crypticPuzzleCount> CrypticTokenCostPerPuzzle{}, CrypticsectionRewards{};
    int NumberOfCrypticPuzzles = 0;
};

struct DailyThemedContent {
    Squares<dtcGridSize> DTCgridLetters{}, DTCgridShape{};
    std::array<dtcpuzzleData, maxDTCPuzzles> DTCpuzzledata{};
    int NumberOfDTCPuzzles = 0;

    std::array<bool, 13 * 13> dtccharinthemedwordflags{};
    // The last date whose puzzle count was asked for, and the answer.
    int testedday = -1, testedmonth = -1, testedyear = -1, testedanswer = -1;
};

struct CodewordContent {
    Squares<numcodewordpacks * CWGLSIZE> CodewordgridLetters{}, CodewordgridShape{};
    Squares<numcodewordpacks * CWAOSIZE> CodewordAnswerOrder{};
    Squares<numcodewordpacks * CWCLSIZE> CodewordClueLetters{};
    Numbers<numcodewordpacks * CWNUMPERPACK> CodewordTokenCostPerPuzzle{}, CodewordsectionRewards{};
    int NumberOfCodewordPuzzles = 0;
};

struct QuotefallContent {
    // The jumbled letters, and the quotation itself.
    Squares<numquotefallpacks * QFNUMPERPACK * QFGLSIZE> QuotefallgridLetters{}, QuotefallgridShape{};
    Texts<numquotefallpacks * QFNUMPERPACK> Quotefallauthors{};
    Numbers<numquotefallpacks * QFNUMPERPACK> QuotefallTokenCostPerPuzzle{}, QuotefallsectionRewards{};
    int NumberOfQuotefallPuzzles = 0;
};

struct WordSlideContent {
    Squares<numwordslidepacks * WSRDSIZE * wordSlideBoardSide> WordSlideRawData{};  // rows of the board
    Numbers<numwordslidepacks * WSNUMPERPACK> WordSlideTokenCostPerPuzzle{}, WordSlidesectionRewards{};
    int NumberOfWordSlidePuzzles = 0;

    // For each inner square of the puzzle last solved, the border square whose letter belongs there.
    Squares<6 * 6> answertile{};
};

struct SevenWordsContent {
    // The tiles that spell one answer, in order; -1 in the unused places.
    using WordTiles = Numbers<6>;

    Texts<numsevenwordspacks * SWRDSIZE> SevenWordsClues{}, SevenWordsAnswers{};
    Texts<numsevenwordspacks * SWNUMPERPACK> SevenWordsTilesString{};
    Numbers<numsevenwordspacks * SWNUMPERPACK> SevenWordsTokenCostPerPuzzle{}, SevenWordssectionRewards{};

    // The puzzle last prepared.
    Texts<20> sevenwordsegments{};
    std::array<WordTiles, 7> sevenwordswordtiles{};
};

struct CryptogramContent {
    Texts<numcryptogrampacks * CGNUMPERPACK> CryptogramPuzzle{}, CryptogramCodes{}, CryptogramReveal{};
    Numbers<numcryptogrampacks * CGNUMPERPACK> CryptogramTokenCostPerPuzzle{}, CryptogramsectionRewards{};

    // The puzzle last prepared.
    Squares<100> cryptogramsquote{};
    Numbers<26> cryptogramsletterequalsnumber{};
    std::string cryptogramauthor, cryptogramquote, cryptogramreveal;
    int cryptogrammaxlinelength = 0;
};

struct DailyWordContent {
    Texts<maxFacts> FactOfTheDayQuestion{}, FactOfTheDayAnswer{}, FactOfTheDayWrongAnswer{},
        FactOfTheDayExplanation{};
    int NumberOfFactOfTheDayPuzzles = 0;

    Texts<maxMissingLetters> MissingLettersQuestion{}, MissingLettersAnswer{}, MissingLettersClue{};
    int NumberOfMissingLettersPuzzles = 0;
};

struct ClimberContent {
    Numbers<maxClimberClues> CrossworcClimberXco{}, CrossworcClimberYco{};
    Texts<maxClimberClues> CrossworcClimberAnswer{}, CrossworcClimberClue{};
    int climberCluesLoaded = 0;
};

struct Store : RarurizContent,
               DiamondContent,
               TowerContent,
               CrypticContent,
               DailyThemedContent,
               CodewordContent,
               QuotefallContent,
               WordSlideContent,
               SevenWordsContent,
               CryptogramContent,
               DailyWordContent,
               ClimberContent {
    Store();

    // Owns every text that the views above point into.
    std::deque<std::string> keptTexts;
    int wholenumberofwords = 0;
};

// The one store. It is started on first use.
Store& comp();

// Replaces the store with an empty one and seeds the random generator.
void Start();
// As Start, with a store already filled.
void Start(std::unique_ptr<Store> filled);

// While one lives, comp() on its thread is the store given, and the game's store is left alone: so the puzzle
// files can be read into a store of their own on another thread.
class ReadingInto {
public:
    explicit ReadingInto(Store& store);
    ~ReadingInto();
    ReadingInto(const ReadingInto&) = delete;
    ReadingInto& operator=(const ReadingInto&) = delete;

private:
    Store* outer_;
};

}  // namespace TextDataCreator

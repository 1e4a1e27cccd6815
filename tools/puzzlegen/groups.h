// The groups of data files. Each reads only its own sources, so the build remakes only what an edit touches.
// All throw std::runtime_error, naming the file and line, on a bad entry.
#pragma once

#include "puzzlegen/output.h"

namespace puzzlegen {

// The giant, tower and diamond packs.
void BuildCrosswords(Job& job);
void BuildThemed(Job& job);
void BuildCryptics(Job& job);
void BuildCodewords(Job& job);
void BuildWordSlides(Job& job);
void BuildSevenWords(Job& job);
void BuildClimber(Job& job);
// Quotefalls and cryptograms.
void BuildSayings(Job& job);
// Facts of the day and missing letters.
void BuildDailyWords(Job& job);
void BuildCalendars(Job& job);
// The configuration, shop catalogues, quests and achievements.
void BuildTables(Job& job);
void BuildTexts(Job& job);

// Each checks one kind of source and gives the number of its entries.
size_t CheckThemes(const std::string& content);
size_t CheckCrypticClues(const std::string& content);
size_t CheckSayings(const std::string& content);
size_t CheckFacts(const std::string& content);
size_t CheckMissingLetters(const std::string& content);
// Stricter than BuildTexts, which passes over a bad line or a repeated key.
size_t CheckTexts(const std::string& content);

// The text of a new content/cryptic/grids.txt, filled so as to need few different answers. Takes a while.
std::string FillCrypticGrids(const std::string& content);
// The answers of those grids that have no cryptic clue, each with its simple clue.
std::string ListUncluedCrypticAnswers(const std::string& content);
// Every quotation of the fortunes package that fits the board: hash, author and text.
std::string ListQuotations();

}  // namespace puzzlegen

// The lists that editors work through, over the clues exactly as the build deals them, and the check that
// fails until the lists are empty.
#pragma once

#include "puzzlegen/ambiguities.h"
#include "puzzlegen/dealt_clues.h"
#include "puzzlegen/repeats.h"

namespace puzzlegen {

// One line for each answer and clue that another word fits unreviewed: ANSWER, clue, the words. The totals
// go to stderr.
std::string ListAmbiguities(const std::string& content);

// One line for each group of alike clues past a limit, furthest first: ANSWER, its uses in the giant and
// tower packs, in all crosswords, the clues joined by " | ", and the number of the answer's clues in the
// bank. Then one for each cryptic clue that the cryptic pack shows more than once: ANSWER, uses, clue. A line
// that starts with '#' heads each part, and the totals go to stderr.
std::string ListRepeats(const std::string& content);

// One line for each clue that a crossword shows: its family, ANSWER, the crossed letters ('.' where nothing
// crosses), the clue, and its wording ("ALT" for the cryptic pack's simple one). Editors sample from it.
std::string ListShownClues(const std::string& content);

// One line for each kind of fault that the lists would show, naming the first few offenders and their
// number; empty when there are none.
std::string ShownClueFaults(const std::vector<DealtClue>& dealt, const Dictionary& dictionary,
                            const Reviewed& reviewed);

// Throws, naming the first few offenders and their number, on any case that the lists above would show.
// Gives the number of clues shown.
size_t CheckShownClues(const std::string& content);

}  // namespace puzzlegen

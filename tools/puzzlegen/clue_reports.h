// The lists that editors work through, over the clues exactly as the build deals them, and the check that
// fails until the lists are empty.
#pragma once

#include "puzzlegen/ambiguities.h"
#include "puzzlegen/dealt_clues.h"
#include "puzzlegen/repeats.h"

namespace puzzlegen {

// One line for each answer, pattern and clue that another word fits unreviewed or a short-listed rival fits
// unjudged: ANSWER, the crossed letters ('.' where nothing crosses), clue, a family and file that shows it,
// the short-listed rivals with their relations ("TORN[form+clue]"), and the other words. The totals go to
// stderr.
std::string ListAmbiguities(const std::string& content);

// The short list alone, for the editors: one line for each answer, pattern and clue with unjudged rivals:
// ANSWER, the crossed letters, clue, the rivals with their relations, and each family that shows it with
// the number of times and its first file. A line that starts with '#' heads it; the totals by relation go
// to stderr.
std::string ListRivals(const std::string& content);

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
                            const WordNet& wordNet, const Reviewed& reviewed);

// Throws, naming the first few offenders and their number, on any case that the lists above would show.
// Gives the number of clues shown.
size_t CheckShownClues(const std::string& content);

}  // namespace puzzlegen

// What lies under and over the grid: the clue, the answer tiles, the hints' work and the section box.
#pragma once

#include "play/hints/hints.h"
#include "play/kinds/letter_kinds.h"
#include "play/map/section_box.h"
#include "play/words/answer_tiles.h"
#include "play/words/clue_title.h"

namespace Titles {

struct State : AnswerPool, ClueTitle, Hints, SectionBox {};

}  // namespace Titles

inline Titles::State titles;

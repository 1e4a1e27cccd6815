// Codewords, cryptograms, quotefalls and word slides, which are solved letter by letter, and the layouts of
// the puzzles that stand in rows.
#pragma once

#include "play/kinds/codewords.h"
#include "play/kinds/cryptograms.h"
#include "play/kinds/quotefalls.h"
#include "play/kinds/row_puzzles.h"
#include "play/kinds/word_slides.h"

namespace Grid {

struct LetterKinds : CryptogramState, RowPuzzleState {};

}  // namespace Grid

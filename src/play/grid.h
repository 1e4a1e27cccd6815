// The puzzle screen: a pack's section map, and the view of one section, for every kind of puzzle.
//
// It is built once and afterwards only shown, moved and recoloured. The current section and its place on the
// map are in playState; the squares show that section through a window whose shape is in squares/geometry.h.
#pragma once

#include "data/pack_state.h"
#include "data/play_state.h"
#include "play/climber/climber.h"
#include "play/hints/quick_start.h"
#include "play/hud/next_puzzle.h"
#include "play/hud/screen_buttons.h"
#include "play/kinds/letter_kinds.h"
#include "play/kinds/seven_words.h"
#include "play/map/map_layout.h"
#include "play/map/pulse.h"
#include "play/map/sections.h"
#include "play/screen/screen.h"
#include "play/screen/styles.h"
#include "play/screen/touches.h"
#include "play/screen/view.h"
#include "play/squares/geometry.h"
#include "play/squares/squares.h"
#include "play/words/selection.h"

namespace Grid {

struct State : Climber,
               LetterKinds,
               MapZoom,
               NextPuzzle,
               Palette,
               ScreenButtons,
               ScreenFrame,
               Sections,
               Selection,
               SevenWords,
               Squares,
               Touches,
               View {};

}  // namespace Grid

inline Grid::State grid;

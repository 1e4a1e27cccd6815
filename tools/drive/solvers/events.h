// Single moves in the events, by taps and drags alone.
#pragma once

#include "drive/driver.h"

// Ends once the view has reached the next clue.
void AnswerClimberClue(Driver& driver);
// Drags the piece in the tray's left place to its home, or to that many blocks beside it.
void DragJigsawPiece(Driver& driver, engine::Vec2 blocksOff = engine::Vec2(0));

// What a script can ask for beyond single taps.
#pragma once

#include "data/packs.h"
#include "drive/driver.h"

// Short cuts. OpenPuzzle unlocks the section and ends with the puzzle on screen; single modes ignore the
// section. OpenPopup ends with the page built.
void OpenStartMenu(Driver& driver);
void OpenMap(Driver& driver, Packs pack);
void OpenPuzzle(Driver& driver, Packs pack, int section);
void OpenPopup(Driver& driver, int id);

// By taps alone. Solve ends with the last move, before any reward page; Dismiss once no popup, tip or advert
// is up or waiting.
void Solve(Driver& driver);
void Dismiss(Driver& driver);

// Random taps, drags, back keys, focus changes, long frames and clock jumps.
void Monkey(Driver& driver, int seed, int frames);

// Saving and loading. Progress is stored as many small preference keys, written a group at a time.
//
// The player's state is one namespace, PlayerProgress, split by concern over the headers of this folder;
// include the ones used. Fields are read and written directly. A change is never stored when it happens:
// whoever changes a saved field marks its group in NeedtoSave (the setters do), and SaveProgress writes the
// marked groups once a frame. Main thread only.
//
// Start-up order: DecideAorBConsideringSaveState, the data files, DealWithRemoteConfig, LoadProgress,
// SwitchOnAFEvents, DeleteUnusedKeys, recalculatenumwordsfoundperpuzzle.
#pragma once

#include <vector>

#include "data/packs.h"

namespace PlayerProgress {

// The groups of keys, as bits of NeedtoSave.
inline constexpr int NOSAVENEEDED = 0;
inline constexpr int SAVESETTINGS = 0x1;
inline constexpr int SAVE_ACHIEVEMENTS = 0x2;
inline constexpr int SAVE_QUESTS = 0x4;
inline constexpr int SAVE_TROPHIES = 0x8;
inline constexpr int SAVE_LOCKED = 0x10;
inline constexpr int SAVE_MAINTIME = 0x20;
inline constexpr int SAVE_JUSTONEPUZZLE = 0x40;
inline constexpr int SAVE_DIARYENTRIES = 0x80;
inline constexpr int SAVE_JIGSAW = 0x100;
inline constexpr int SAVE_CURRENCY = 0x200;
inline constexpr int SAVEEVERYTHING = 0xFFFF;

inline int NeedtoSave = NOSAVENEEDED;
inline bool forceprefssave = false;
// A puzzle that SAVE_JUSTONEPUZZLE writes, with the pack it was marked in.
struct MarkedPuzzle {
    Packs pack = Packs::NONE;
    int puzzle = 0;
    bool operator==(const MarkedPuzzle&) const = default;
};
// The puzzles marked since the last save, each once. They keep their packs, so that a switch of pack before
// the frame ends loses none of them.
inline std::vector<MarkedPuzzle> whichgridtosave;
// While set, the current puzzle is not saved. Whatever launches a pack or mode must clear it.
inline bool replayingpuzzle = false;
// Asks the controller to lay the screen out again.
inline bool recalcscreen = true;
// True while a save is being loaded.
inline bool suppresshighlightnextpuzzle = true;

inline void SetNeedToSave(int groups) {
    NeedtoSave |= groups;
}

// Changes a field of the settings group and marks the group.
inline void StoreSetting(int& field, int value) {
    field = value;
    SetNeedToSave(SAVESETTINGS);
}

// Marks settings and currency, and has the next SaveProgress flush the store.
void ForcePrefsSave();
void SetAllSaveLockedFlags(bool flag);
void SetToSaveEverything();
// Marks a puzzle of a pack for the next SaveProgress. Nothing is marked during a replay.
void MarkPuzzleToSave(Packs pack, int puzzle);
// Marks the puzzle on screen for saving, without the completion checks of SaveAnIndividualPuzzle.
void MarkNeedToSaveJustOnePuzzle();

// Writes the marked groups and clears the mask. Called once a frame.
void SaveProgress();

// Resets, then reads the save, or writes a first one when there is none. Needs the data files loaded and
// leaves the active pack as it was. Sends no completion events.
void LoadProgress();
// Puts everything into the state of a new player.
void InitialisePlayerProgress();

// Deletes the keys of beaten packs and completed daily themed puzzles, a few hundred at each start.
// Returns how many went.
int DeleteUnusedKeys();

}  // namespace PlayerProgress

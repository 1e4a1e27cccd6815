// The stored forms of the diary, the free quick starts and the jigsaw pieces.
#pragma once

namespace PlayerProgress {

void SaveDiary();
void LoadDiary();

void SaveFreeQuickStarts();
void LoadFreeQuickStarts();

// These save from, and load onto, the board in eventState. A piece in motion is stored as in the tray, and
// the first piece of each jigsaw always loads as placed. After an event reset the load stores the fresh
// board instead of reading the old one.
void ActuallySaveJigsaw();
void ActuallySaveThreeJigsaw();
void LoadJigsaw();
void LoadThreeJigsaw();

}  // namespace PlayerProgress

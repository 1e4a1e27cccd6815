// The way back to the start menu by the back key and taps alone, as a player would find it.
#pragma once

#include "drive/driver.h"

// Throws a DriveError when the start menu is out of reach.
void ReturnToStartMenu(Driver& game);

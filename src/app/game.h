// Puts the game into a running engine.
#pragma once

namespace app {

// Throws a std::exception, fit to show to the player, when the shipped files are not where they should be.
void RequireShippedFiles();

// Installs the platform services and asks for the boot scene, which the next frame builds.
void StartGame();

}  // namespace app

// The back key.
#pragma once

namespace AndroidQuit {

enum class BackAction { Quit, StartMenu, PauseMenu };

// What the key does while no popup is up. The controller sets it in every frame.
inline BackAction backStatus = BackAction::Quit;

inline bool mapMode = true;
inline bool mainMenu = true;
inline bool morePressed = false;

void Update();
void dismissTutorials();

}  // namespace AndroidQuit

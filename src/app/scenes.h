// The game's two scenes.
#pragma once

namespace app {

// The splash, and what has to be fetched before the game can be set up.
void BuildBootScene();
// The cameras and layers, the services and the screens.
void BuildMainScene();

// The main scene's cameras, drawing layers and sprite templates.
void BuildStage();
// Starts decoding the pictures that the start menu needs, on other threads.
void PrefetchStartMenuTextures();
// Starts decoding the splash for a screen of that width over height, on another thread.
void PrefetchSplash(float aspect);

}  // namespace app

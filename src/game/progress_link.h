// Connects player progress, which knows nothing of the layers above it, to the services and the screens.
#pragma once

void AttachServicesToProgress();
// Call once every control exists.
void AttachScreensToProgress();

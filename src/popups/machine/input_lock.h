// Keeps the screens behind a popup from reacting.
#pragma once

namespace Popup {

void DisableLotsOfButtons();
// Does nothing before the first lock. It may be called any number of times after it.
void restoreDisabledButtons();

}  // namespace Popup

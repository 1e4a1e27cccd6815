// Hands presses to the page that is up. A press acts within its own frame.
#pragma once

namespace Popup {

// Numbers 0 to 9. Button 7 starts a free video on any page.
void processPopupButtonPress(int number);
// Within a page's `button` handler: this press only closes something, and sounds like it.
void UseCloseSound();

void processXButtonPress();
// Does nothing on the bottom page.
void processBackButtonPress();
// Acts only on a page that has been built and waits for input.
void OnBackKey();

}  // namespace Popup

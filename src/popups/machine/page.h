// What one popup id does. A page's file defines its Page, pages.h declares it and page_table.cpp gives it its
// ids. Every handler may be left out.
#pragma once

#include "popups/machine/popup_id.h"

namespace Popup {

struct Page {
    // The popup has become current. The other screens are locked and TurnOffEverything has run.
    void (*start)() = nullptr;
    // The page has come to the top of the stack. popupID and WAITING_FOR_INPUT are already set; it calls
    // TurnOffEverything itself.
    void (*open)() = nullptr;
    // Every frame while it waits for input, after popupTimer has advanced.
    void (*step)() = nullptr;
    // A numbered button. "select" sounds, unless the handler calls UseCloseSound.
    void (*button)(int number) = nullptr;
    // The X button, after its sound. Left out, it is DefaultClose.
    void (*close)() = nullptr;
    // The back key while the back button is hidden. Left out, it acts as the X button.
    void (*backKey)() = nullptr;
    // The back button is about to pop this page.
    void (*back)() = nullptr;
};

// An id without a page gets one that does nothing.
const Page& PageOf(popupid id);

// Ready-made `close` handlers.
void DefaultClose();
void CloseAndRunClock();
void StayOpen();

}  // namespace Popup

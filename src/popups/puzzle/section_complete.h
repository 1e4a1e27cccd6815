// What follows the first completion of a section.
#pragma once

namespace Popup {

// Queues the full panel, or the small one when an advert can show beneath it.
void ShowThemedSectionComplete();
// The streak, diary, reminders and reports. It runs as that popup starts.
void ThemedSectionCompleteCaretaking();

}  // namespace Popup

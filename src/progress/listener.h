// What player progress tells the screens, which live in a higher layer.
//
// Calls are synchronous and may re-enter progress. Every default does nothing, so progress runs with no
// window. Attach the listener only once the controls exist: loading a save already makes calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/packs.h"
#include "data/quest_type.h"

// The popups that progress queues. The values are their popup ids.
enum class ProgressPopup { TROPHY_WORD_FOUND = 2, PUZZLE_REPLAY_SECTION_WON = 43, EVERYTHING_FOUND = 72 };

class ProgressListener {
public:
    virtual ~ProgressListener() = default;

    virtual void UpDateVCText() {}
    virtual void UpDateTokenText() {}
    virtual void UpDateProgressText() {}
    // While the simplify button is visible: its cycle icon when paid, else its coin icon and price.
    virtual void ShowSimplifyPaid(bool /*paid*/) {}
    virtual void setPuzzleTitleString(const std::string& /*text*/) {}

    virtual void SetMapModeIconTextures() {}
    virtual void SetupNextPuzzleBox(int /*type*/, bool /*suppressconfetti*/) {}
    virtual void SetgridContainerHiddenRecursive(bool /*hidden*/) {}
    // Moves and colours the options page's tick, rebuilds the colour swatches and restyles the grid.
    virtual void VisualStyleChanged(int /*style*/) {}
    virtual void DisableJigsawTouch() {}
    // Bit i is set while seven-words tile i is out of play. With no answer the stored mask stands.
    virtual std::optional<int> MakeSevenWordsDisabledTilesInteger() { return std::nullopt; }

    virtual void PlaySfx(std::string_view /*name*/) {}
    // Launches that many coins from the last touch position.
    virtual void FlyCoins(int /*count*/) {}
    virtual void VibrateForButtonPress() {}
    virtual void VibrateForPuzzleSolved() {}

    virtual void EventHappened(questType /*type*/) {}
    virtual void DealWithQuestsAfterWordFound() {}
    virtual void seeIfAchievement() {}

    // Queued without the help button.
    virtual void QueueAPopup(ProgressPopup /*popup*/) {}
    virtual void ShowThemedSectionComplete() {}

    virtual void TurnOnPromoStreakOnFrontEnd() {}
    virtual void SetPuzzleOfTheDayFrame(int /*frame*/) {}
    // Sets the strip's scroll and return positions to the current pack of this pack's family, or to the
    // start of the strip when there is no value. The pack may be NONE.
    virtual void ScrollStripTo(std::optional<Packs> /*pack*/) {}
};

namespace PlayerProgress {

// The caller keeps ownership; null detaches.
void SetListener(ProgressListener* listener);
ProgressListener& Listener();

}  // namespace PlayerProgress

/*
 * Draws the eye to one section by swapping its icon's picture and laying a swinging, swelling
 * highlight over it, and queues the rating prompt. PulseAffordable chooses the section, or none,
 * from the shared grid state, and works only while the map is both the present view and the one
 * aimed for.
 */
#include "play/map/pulse.h"

#include <cmath>

#include "data/config_handler.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "frontend/front_end.h"
#include "play/grid.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/getters.h"
#include "progress/locks.h"
#include "progress/pack_completion.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/settings.h"

namespace Grid {
namespace {

using namespace PlayerProgress;

// With nothing to point out, a player who has finished only the first section is shown the one below it.
int SectionToPulse() {
    if (grid.highlightaffordablepuzzle == kNoSection && packState.puzzleplaying == Packs::RARURIZ1 &&
        SectionsCompletedIn(Packs::RARURIZ1) == 1) {
        return FirstSection + ActiveGeometry().mapColumns;
    }
    return grid.highlightaffordablepuzzle;
}

// Changes picture every half second: 1.7 s gives 3, odd, so the section's own state shows; 1.2 s
// gives 2, even, so the reason for pointing it out shows. A sponsored video outranks the mystery
// pack.
MapIcon BlinkPicture(int section, float time) {
    if (engine::ToInt(2 * time) % 2 == 1) {
        if (IsThisPuzzleLocked(section)) return kIconLocked;
        return GetStatusOfThisPuzzle(section) == StatusComplete ? kIconStarted : kIconOpen;
    }
    if (grid.flashvideopuzzle) return kIconSponsored;
    return packState.puzzleplaying == grid.mysterypuzzletype ? kIconMystery : kIconPointedOut;
}

void ActuallyPulseAffordable(int section) {
    const float time = engine::GameTime();
    SetMapIcon(section, BlinkPicture(section, time));

    const VkSprite* icon = frontEnd.puzzleMapIconSprites[section];
    VkSprite* highlight = frontEnd.highlightflashingpuzzlesprite;
    highlight->node().SetPosition(Vec3(Vec2(icon->node().position()), 0));
    highlight->node().SetLocalAngle(10 * std::sin(5 * time));
    // Swells between 0.4 and 0.5 of the icon's own scale, so the highlight keeps its proportion as
    // the map zooms.
    highlight->SetLocalScale((0.8f + std::abs(0.2f * std::sin(3 * time))) * 0.5f * icon->localScale().x);
}

void InitiateRateThisApp() {
    Popup::QueueAPopup(Popup::popupid::RATE_THIS_APP, false);
    grid.rateThisAppFlag = true;
    // Game time in whole seconds: at 100.4 s with a configured gap of 600, the next prompt waits
    // until after 700.
    ratethisapptimer =
        engine::ToInt(engine::GameTime()) + ConfigHandler::GetInt("timeBetweenRateThisAppPopUps");
}

}  // namespace

void PulseAffordable() {
    const bool onMap = grid.viewMode == kMapView && grid.viewModeAim == kMapView;
    const int section = onMap ? SectionToPulse() : kNoSection;
    if (section != kNoSection) ActuallyPulseAffordable(section);
    // The section box hides only the highlight; the icon beneath goes on changing its picture.
    frontEnd.highlightflashingpuzzlesprite->SetActive(section != kNoSection &&
                                                      titles.titleboxContainer->hidden());
}

void DealWithRateThisApp() {
    // Cleared first, so that after this call the flag tells whether this very arrival queued the
    // prompt.
    grid.rateThisAppFlag = false;
    if (GetNoMoreRateThisApp() || GetNumberOfSectionsCompleted() < howmanysectionsbeforeratethisapp) return;
    if (engine::GameTime() > static_cast<float>(ratethisapptimer)) InitiateRateThisApp();
}

}  // namespace Grid

/*
 * Chooses and queues the popup for a completed section, and does the bookkeeping that goes with
 * it. Both public functions take the section's pack from packState.puzzleplaying, so that must
 * still name the finished pack when either of them runs. The bookkeeping ends in
 * ReportOfferwallAction, which tells the offerwall about early milestones.
 */
#include "ads/max_mrec.h"
#include "ads/offerwall/tj.h"
#include "data/build_identity.h"
#include "data/config_handler.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "game/example.h"
#include "game/local_notifications.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/adverts.h"
#include "progress/diary.h"
#include "progress/habits.h"
#include "progress/notifications.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/puzzle_status.h"
#include "progress/streak.h"

namespace Popup {
namespace {

namespace progress = PlayerProgress;

void ReportOfferwallAction() {
    if (!progress::GetTapjoyOn() || AndroidUtils::isAmazonBuild) return;
    const int sections = progress::GetNumberOfSectionsCompleted();
    // Just the first two completed sections are milestones: a count of 2 reports the second
    // action, and a count of 3 reports nothing.
    if (sections != 1 && sections != 2) return;
    TJ::Instance->ActionComplete(ConfigHandler::GetString(
        sections == 1 ? "GOOGLE_TJ_COMPLETE_A_THEMED_SECTION" : "GOOGLE_TJ_COMPLETE_2_THEMED_SECTIONS"));
}

}  // namespace

void ShowThemedSectionComplete() {
    const Packs pack = packState.puzzleplaying;
    // The order matters: PlaceMREC is called only when NoAdverts is 0 and a banner has loaded.
    const bool hasAdvert = progress::NoAdverts == 0 && MaxMRec::Instance->mrecLoaded && PlaceMREC();
    progress::RegisterAPuzzleCompletedTodayInPlayerHabits(pack);
    QueueAPopup(hasAdvert && pack != Packs::DTC ? popupid::THEMED_SECTION_BEATEN_SMALL_PANEL
                                                : popupid::THEMED_SECTION_BEATEN,
                false);
    progress::StampFamilyWithThisHour(pack);
}

void ThemedSectionCompleteCaretaking() {
    progress::AdvanceStreakIfNecessary();
    const engine::DateTime now = engine::Now();
    progress::SetDiaryDailyStatus(now, progress::GetDiaryDailyStatus(now) + 1);
    // Cancelling has to come first, or it would also drop the reminders that the next line sets
    // up.
    LocalNotifications::CancelAll();
    progress::SetupStandardLocalNotifications();
    if (AnyCodewords()) Titles::SwitchOffAnswerTiles();
    Example::setUpFlurryAnalyticsEvent(Example::flurryEvent::FE_SECTION_COMPLETE);
    Example::setUpFlurryAnalyticsEvent(Example::SectionCompleteEventOf(packState.puzzleplaying));
    ReportOfferwallAction();
}

}  // namespace Popup

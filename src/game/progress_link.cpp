/*
 * Lets player progress act on the rest of the game through two interfaces, one for services and
 * one for screens. Progress calls the interface, and each override passes the call straight to the
 * module that does the work. The two are attached separately, since the screens can only answer
 * once their controls exist. New calls from progress upwards belong here, so that progress itself
 * need not include the screens.
 */
#include "game/progress_link.h"

#include "ads/ads.h"
#include "frontend/front_end.h"
#include "game/achievements.h"
#include "game/example.h"
#include "game/jigsaw/jigsaw.h"
#include "game/local_notifications.h"
#include "game/quests.h"
#include "game/sfx.h"
#include "game/tutorials.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "popups/popup.h"
#include "progress/listener.h"
#include "services/progress_reports.h"

namespace {

// Covers the reminders, the analytics and the adverts. It keeps no state of its own.
class GameServices : public services::ProgressReports {
    void CancelAllNotifications() override { LocalNotifications::CancelAll(); }
    void CreateNotification(int seconds, const std::string& text) override {
        LocalNotifications::CreateNew(seconds, text);
    }
    void setUpFlurryAnalyticsEvent(ProgressEvent event) override {
        // The cast keeps the number, so ProgressEvent and flurryEvent must give each event the
        // same value. A change to one enum needs the same change in the other.
        Example::setUpFlurryAnalyticsEvent(static_cast<Example::flurryEvent>(event));
    }
    bool IsAnInterstitialAdAvailable() override { return Ads::instance->IsAnInterstitialAdAvailable(); }
    void RemoveBannerAd() override { Example::RemoveBannerAd(); }
} gameServices;

// Turns changes in progress into updates of the display, sounds, vibration, quests and popups.
class GameScreens : public ProgressListener {
    void UpDateVCText() override { Info::UpDateVCText(); }
    void UpDateTokenText() override { Info::UpDateTokenText(); }
    void UpDateProgressText() override { Info::UpDateProgressText(); }
    void ShowSimplifyPaid(bool paid) override { Info::ShowSimplifyPaid(paid); }
    void setPuzzleTitleString(const std::string& text) override { Titles::setPuzzleTitleString(text); }

    void SetMapModeIconTextures() override { Grid::SetMapModeIconTextures(); }
    void SetupNextPuzzleBox(int type, bool suppressconfetti) override {
        Grid::SetupNextPuzzleBox(type, suppressconfetti);
    }
    void SetgridContainerHiddenRecursive(bool hidden) override {
        Grid::SetgridContainerHiddenRecursive(hidden);
    }
    // One change of style reaches three places: the tick in the popup, the colour swatches and the
    // grid.
    void VisualStyleChanged(int style) override {
        Popup::MoveStyleTick(style);
        Grid::SetupColourSwatches();
        Grid::AdjustVisualStyle();
    }
    void DisableJigsawTouch() override { Jigsaw::DisableJigsawTouch(); }
    std::optional<int> MakeSevenWordsDisabledTilesInteger() override {
        return Grid::MakeSevenWordsDisabledTilesInteger();
    }

    void PlaySfx(std::string_view name) override { Sfx::Play(name); }
    void FlyCoins(int count) override {
        // The coins set off from the place last touched on the grid.
        Tutorials::FlyToCounter(grid.currenttouchpos, Tutorials::Currency::Coin, count);
    }
    void VibrateForButtonPress() override { FrontEnd::VibrateForButtonPress(); }
    void VibrateForPuzzleSolved() override { FrontEnd::VibrateForPuzzleSolved(); }

    void EventHappened(questType type) override { Quests::EventHappened(type); }
    void DealWithQuestsAfterWordFound() override { Quests::DealWithQuestsAfterWordFound(); }
    void seeIfAchievement() override { Achievements::seeIfAchievement(); }

    void QueueAPopup(ProgressPopup id) override {
        // As with the analytics events, ProgressPopup must use the same numbers as popupid, or the
        // wrong popup comes up.
        Popup::QueueAPopup(static_cast<Popup::popupid>(id), false);
    }
    void ShowThemedSectionComplete() override { Popup::ShowThemedSectionComplete(); }

    void TurnOnPromoStreakOnFrontEnd() override { FrontEnd::TurnOnPromoStreakOnFrontEnd(); }
    void SetPuzzleOfTheDayFrame(int frame) override { FrontEnd::SetPuzzleOfTheDayFrame(frame); }
    void ScrollStripTo(std::optional<Packs> pack) override { FrontEnd::ScrollStripTo(pack); }
} gameScreens;

}  // namespace

void AttachServicesToProgress() {
    // The object is static, so the pointer that progress is given stays valid while the game runs.
    PlayerProgress::SetServices(&gameServices);
}
void AttachScreensToProgress() {
    PlayerProgress::SetListener(&gameScreens);
}

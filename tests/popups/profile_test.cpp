// Achievements, trophies and the settings.
#include "data/session_state.h"
#include "data/store/rewards.h"
#include "engine/scenes.h"
#include "game/achievements.h"
#include "game/clip_player.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "platform/haptics.h"
#include "play/grid.h"
#include "popups/meta_test.h"
#include "progress/awards.h"
#include "progress/currency.h"
#include "progress/getters.h"
#include "progress/hints.h"
#include "progress/puzzle_tables.h"
#include "progress/settings.h"
#include "progress/words.h"
#include "services/privacy/privacy_flow.h"
#include "services/social/social_gaming_manager.h"
#include "toolkit/live_controls.h"

namespace popup_test {
namespace {

class Profile : public GameTest {};

// Stands in for the platform's achievement service and keeps each report in the order it came, so
// a test can compare the whole list. A report that is missing, doubled or out of order then fails
// the comparison.
struct RecordingPlatform : SocialGamingSystem {
    bool ReportAchievement(const std::string& id, float percent) override {
        reports.emplace_back(id, percent);
        return true;
    }
    std::vector<std::pair<std::string, float>> reports;
};

// Entry 2 gets exactly its target and entry 4 twice its target, so both are won, while entry 3
// gets half and must read 50%. The check runs twice in a row to show that the second call neither
// announces nor reports a win again.
TEST_F(Profile, EachAchievementIsAnnouncedAndReportedOnce) {
    Play([](Driver& game) {
        StartPuzzle(game);
        auto& platform = example.host->node().Add<RecordingPlatform>();
        SocialGamingManager::system = &platform;
        progress::HowManyWordsStartA = achievements.achievements[2].num;
        progress::HowMany11LetterWords = 2 * achievements.achievements[4].num;
        progress::HowMany3LetterWords = achievements.achievements[3].num / 2;
        Achievements::seeIfAchievement();
        Achievements::seeIfAchievement();

        // Pressing on from the first announcement leads to the achievements page, where the back
        // button must be hidden.
        AwaitPopup(game, ACHIEVEMENT_STARTWITHA);
        Press(game, 0);
        EXPECT_EQ(Showing(), PROFILE_ACHIEVEMENTS);
        EXPECT_TRUE(popup.backButton->hidden());
        EXPECT_TRUE(popup.achievements[3].textTitle->text().ends_with(" (50%)"));
        TapWhenShown(game, popup.page2Button);
        // Entry 4 has been won and entry 5 has made no progress: trophyPic is expected hidden for
        // the first and shown for the second.
        EXPECT_TRUE(popup.achievements[4].trophyPic->hidden());
        EXPECT_FALSE(popup.achievements[5].trophyPic->hidden());
        Dismiss(game);
        // The list is compared only after Dismiss because the second win still has to be
        // announced, and a win is reported when its announcement comes up.
        EXPECT_EQ(platform.reports,
                  (decltype(platform.reports){{"zevk_ach_aforaction", 100}, {"zevk_ach_bigwords", 100}}));
    });
    // A second Play is a new launch on the same saved data, so this count shows that both wins
    // were stored.
    Play([](Driver&) { EXPECT_EQ(progress::getNumberOfAchievements(), 2); });
}

TEST_F(Profile, APuzzleSolvedByTapsEarnsItsAchievement) {
    Play([](Driver& game) {
        StartPuzzle(game);
        auto& platform = example.host->node().Add<RecordingPlatform>();
        SocialGamingManager::system = &platform;
        const Achievements::achievementData& first = achievements.achievements[0];
        // The setup below only suits an achievement that counts completed sections, so the test
        // stops here if entry 0 is of another type.
        ASSERT_EQ(first.type, Achievements::achievementType::COMPLETEXSECTIONS);
        // Leaves the player one section short. StartPuzzle opened section 0, so the loop starts at
        // 1: with a target of 5 it would mark sections 1 to 4, and solving section 0 makes the
        // fifth.
        for (int section = 1; section < first.num; ++section)
            progress::RarurizPuzzleStatus[section] = progress::StatusComplete;
        Solve(game);
        // The win is stored as soon as the puzzle is solved, but the platform hears of it only
        // once Dismiss has brought up the announcement.
        EXPECT_EQ(progress::GetAchievementWon(0), 1);
        EXPECT_TRUE(platform.reports.empty()) << "reported when it is announced";
        Dismiss(game);
        EXPECT_EQ(platform.reports, (decltype(platform.reports){{"zevk_ach_upandrunning", 100}}));
    });
}

// Trophies come in sets of three, numbered from 0, so trophy 4 is the middle one of the set 3 to
// 5. Its circle 1 offers nothing to buy, while circles 0 and 2 stand for trophies 3 and 5.
TEST_F(Profile, ATrophyWordLeadsToItsSetWhereTheOthersCanBeBought) {
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::SetStatsForAFoundWord(TextDataCreator::getTrophyWord(4), true);
        AwaitPopup(game, TROPHY_WORD_FOUND);
        Press(game, 0);
        EXPECT_TRUE(popup.circleButton[1]->hidden());

        // Enough for one trophy and one coin short of a second. If a trophy cost 100, the player
        // would have 199, pay 100 for the first and be refused the next with 99.
        progress::SetCoins(2 * progress::costpertrophy - 1);
        TapWhenShown(game, popup.circleButton[0]);
        Press(game, 1);
        EXPECT_EQ(Showing(), SHOW_TROPHY);
        TapWhenShown(game, popup.circleButton[2]);
        Press(game, 1);
        // The refusal lies on top of the pages that led to it, and each press of the back key must
        // uncover just the one beneath, until nothing is left.
        for (const popupid page : {NOT_ENOUGH_COINS, BUY_TROPHY, SHOW_TROPHY, PROFILE_TROPHIES}) {
            EXPECT_EQ(Showing(), page);
            BackKey(game);
        }
        EXPECT_EQ(Showing(), NONE);
    });
    Play([](Driver&) {
        EXPECT_EQ(progress::GetDoesPlayerOwnTrophy(3), 1);
        // One trophy came from the found word and one was bought. The refused purchase must have
        // added none and taken no coins.
        EXPECT_EQ(progress::GetNumberOfTrophiesOwned(), 2);
        EXPECT_EQ(progress::Coins, progress::costpertrophy - 1);
    });
}

// Checks the upper end of the numbering: set 14, circle 2 is trophy 14 * 3 + 2 = 44. The balance
// is exactly the price, so it must be enough and end at 0.
TEST_F(Profile, TheLastSetsThirdCircleOffersTheLastTrophy) {
    Play([](Driver& game) {
        StartPuzzle(game);
        progress::SetCoins(progress::costpertrophy);
        Open(game, PROFILE_TROPHIES);
        TapWhenShown(game, popup.trophySet[14].button);
        EXPECT_EQ(Showing(), SHOW_TROPHY);
        TapWhenShown(game, popup.circleButton[2]);
        Press(game, 1);
        EXPECT_EQ(progress::GetDoesPlayerOwnTrophy(44), 1);
        EXPECT_EQ(progress::GetNumberOfTrophiesOwned(), 1);
        EXPECT_EQ(progress::Coins, 0);
    });
}

// Reads where the thumb is now and drags it 130 to the left of there. The callers expect a volume
// of about 0.18 afterwards, with a tolerance of 0.05.
void DragVolumeDown(Driver& game, int row) {
    const Vec2 thumb = Nui::ScreenPosition(popup.volume[row].slider->thumb());
    game.Drag(thumb, thumb - Vec2(130, 0), 0.3f);
}

struct CountingHaptics : platform::Haptics {
    void Play(platform::HapticKind) override { ++plays; }
    int plays = 0;
};

// Finds the player by the name of its node, since other clip players may exist. It throws if there
// is none, so that a missing player isn't mistaken for a wrong volume.
float MusicPlayerVolume() {
    for (const ClipPlayer* player : engine::scenes::FindAll<ClipPlayer>()) {
        if (player->node().name() == "music") return player->volume();
    }
    throw DriveError("no music player");
}

// With tips and vibration off, style 5 and the music turned down.
void ExpectTheChangedSettingsAtWork(Driver& game, const CountingHaptics& haptics) {
    // The counter may already hold earlier presses, 2 in the first launch and 0 in the second, so
    // only the difference counts.
    const int plays = haptics.plays;
    TapWhenShown(game, popup.styleButtons[5]);
    EXPECT_EQ(haptics.plays, plays) << "no vibration";
    const auto queue = tutorials.tutorialQueue;
    Tutorials::QueueATutorial(Tutorials::PAUSE_BUTTON);
    EXPECT_EQ(tutorials.tutorialQueue, queue) << "no tips";
    EXPECT_EQ(grid.background->textureIndex(), 5);
    EXPECT_NEAR(MusicPlayerVolume(), 0.18f, 0.05f);
}

// The switches' headings break the rule beneath the volumes; its pieces keep clear of them and to the row.
TEST_F(Profile, TheRuleBetweenTheSwitchHeadingsKeepsClearOfThem) {
    struct Span {
        float from = 0, to = 0;
    };
    // Takes the control to be centred on its x: a width of 50 at x = 10 spans -15 to 35.
    const auto spanOf = [](const NuiBaseControl* control, float width) {
        const float x = control->localPositionX();
        return Span{x - width / 2, x + width / 2};
    };
    Play([&](Driver& game) {
        StartPuzzle(game);
        // The flag is set before the page opens, as it decides whether there are three headings or
        // two and so where the rule has to break.
        for (const bool exposed : {true, false}) {
            PrivacyFlow::Instance->TargetedAdsSettingIsExposed = exposed;
            Open(game, SETTINGS_AUDIO);
            game.Step(1);
            std::vector<Span> headings;
            for (NuiFlowingText* heading : {popup.popuptext1, popup.popuptext7, popup.popuptext3})
                if (!heading->hidden()) headings.push_back(spanOf(heading, heading->Width()));
            EXPECT_EQ(std::ssize(headings), exposed ? 3 : 2);
            int pieces = 0;
            for (const NuiPicture* piece :
                 {popup.spacerAbar3a, popup.spacerAbar3b, popup.spacerAbar3c, popup.spacerAbar3d}) {
                if (piece->hidden()) continue;
                ++pieces;
                // The drawn width is the size times the scale, so a piece that is stretched or
                // shrunk is measured as it appears.
                const Span rule = spanOf(piece, piece->size().x * piece->scale().x);
                EXPECT_GE(rule.from, -271.f);
                EXPECT_LE(rule.to, 271.f);
                EXPECT_GE(rule.to - rule.from, 20.f) << piece->id() << " is a stub";
                // A piece must lie wholly to the left or wholly to the right of each heading. Even
                // touching edges fail.
                for (const Span& heading : headings)
                    EXPECT_TRUE(rule.to < heading.from || rule.from > heading.to) << piece->id();
            }
            EXPECT_GE(pieces, 2) << "exposed: " << exposed;
            BackKey(game);
        }
    });
}

// Three launches share one set of saved data. The first changes the settings and leaves by the
// back key, the second finds them at work, changes them back and leaves by the X button, and the
// third reads the result. Both ways out must therefore save.
TEST_F(Profile, EachSettingTakesEffectAndSurvivesARestart) {
    Play([](Driver& game) {
        StartPuzzle(game);
        auto& haptics = platform::Install<platform::Haptics, CountingHaptics>();
        Open(game, SETTINGS_AUDIO);
        for (const NuiButton* button :
             {popup.page1Button, popup.page5Button, popup.page4Button, popup.styleButtons[5]})
            TapWhenShown(game, button);
        EXPECT_EQ(popup.styleTick->localPositionX(), popup.styleButtons[5]->localPositionX());
        // page1Button is pressed with vibration on, and page5Button turns it off with a last buzz.
        // The two presses after that are silent, which makes 2.
        EXPECT_EQ(haptics.plays, 2) << "the last press with vibration on, and the one that turns it off";
        DragVolumeDown(game, 0);
        ExpectTheChangedSettingsAtWork(game, haptics);
        BackKey(game);
    });
    Play([](Driver& game) {
        Settle(game);
        EXPECT_FALSE(progress::Gethintson());
        EXPECT_FALSE(progress::Getvibrationon());
        EXPECT_TRUE(PrivacyFlow::Instance->TargetedAdsSettingState());
        EXPECT_EQ(progress::visualstyle, 5);
        EXPECT_NEAR(sessionState.musicVolume, 0.18f, 0.05f);

        // A new counter starts at 0, so the counts below belong to this launch alone.
        auto& haptics = platform::Install<platform::Haptics, CountingHaptics>();
        Open(game, SETTINGS_AUDIO);
        for (const NuiButton* state : {popup.page3Button, popup.page2Button, popup.page6Button})
            EXPECT_FALSE(state->hidden());
        ExpectTheChangedSettingsAtWork(game, haptics);

        TapWhenShown(game, popup.page6Button);
        // The style press inside the helper was silent, so this is the first play. The next two
        // presses bring the count to 3.
        EXPECT_EQ(haptics.plays, 1) << "vibration that comes back says so";
        TapWhenShown(game, popup.page3Button);
        TapWhenShown(game, popup.styleButtons[0]);
        EXPECT_EQ(haptics.plays, 3);
        Tutorials::QueueATutorial(Tutorials::PAUSE_BUTTON);
        EXPECT_EQ(tutorials.tutorialQueue[0], Tutorials::PAUSE_BUTTON) << "tips are back";
        EXPECT_EQ(grid.background->textureIndex(), 0);
        // Row 0 was the music in the first launch. Row 1 is the sound effects, which the third
        // launch checks.
        DragVolumeDown(game, 1);
        TapWhenShown(game, popup.xButton);
    });
    Play([](Driver&) {
        EXPECT_NEAR(sessionState.sfxVolume, 0.18f, 0.05f);
        EXPECT_TRUE(progress::Gethintson() && progress::Getvibrationon());
        EXPECT_EQ(progress::visualstyle, 0);
    });
}

}  // namespace
}  // namespace popup_test

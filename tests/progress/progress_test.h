// A new player with the sample puzzles, and a record of what progress tells the screens and services.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/config_handler.h"
#include "data/pack_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/session_state.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "harness/engine_test.h"
#include "progress/currency.h"
#include "progress/listener.h"
#include "progress/locks.h"
#include "progress/notifications.h"
#include "progress/remote_config.h"
#include "progress/sample_puzzles.h"
#include "progress/saving.h"
#include "progress/services.h"
#include "progress/words.h"

using namespace PlayerProgress;
using namespace sample;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
namespace prefs = engine::prefs;

// One object serves as both the listener and the services, so calls from either side land in the
// same list in the order they were made. Most become short texts such as "coins 5", while the
// title, the balance text, the frame and the scrolled pack keep just their latest value.
struct Recorder : ProgressListener, ProgressServices {
    std::vector<std::string> calls;
    std::vector<std::pair<int, std::string>> notifications;
    std::vector<std::string> richEvents;
    std::map<std::string, std::int64_t> remote;
    // Remote values as the service gives them, over those of `remote`.
    std::map<std::string, std::string> remoteTexts;
    // Handed back unchanged by MakeSevenWordsDisabledTilesInteger, so a test sets it before the
    // save that asks for it.
    std::optional<int> disabledTiles;
    std::optional<Packs> scrolledTo;
    std::string title;
    std::string balance;
    // Stays -1 until SetPuzzleOfTheDayFrame is called.
    int frame = -1;

    // Hands over the list and leaves it empty, so the next Take sees just the calls made since
    // this one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    void setPuzzleTitleString(const std::string& text) override { title = text; }
    void SetupNextPuzzleBox(int type, bool) override { calls.push_back(fmt::format("next {}", type)); }
    std::optional<int> MakeSevenWordsDisabledTilesInteger() override { return disabledTiles; }
    void FlyCoins(int count) override { calls.push_back(fmt::format("coins {}", count)); }
    void EventHappened(questType type) override { calls.push_back(fmt::format("quest {}", int(type))); }
    void seeIfAchievement() override { calls.push_back("achievements"); }
    void QueueAPopup(ProgressPopup popup) override { calls.push_back(fmt::format("popup {}", int(popup))); }
    void ShowThemedSectionComplete() override { calls.push_back("complete"); }
    void TurnOnPromoStreakOnFrontEnd() override { calls.push_back("promo"); }
    void SetPuzzleOfTheDayFrame(int shown) override { frame = shown; }
    void ScrollStripTo(std::optional<Packs> pack) override { scrolledTo = pack; }

    // Clearing here means the list holds what was scheduled after the last cancel.
    void CancelAllNotifications() override { notifications.clear(); }
    void CreateNotification(int seconds, const std::string& text) override {
        notifications.emplace_back(seconds, text);
    }
    // The section is read from LastSectionUnlocked at the moment of the call, so that global must
    // be set before the event is sent. With 12 in it the record reads "opened 12"; an event other
    // than the unlocking reads "medal".
    void setUpFlurryAnalyticsEvent(ProgressEvent event) override {
        const bool opened = event == ProgressEvent::FE_PUZZLE_SECTION_UNLOCKED;
        calls.push_back(opened ? fmt::format("opened {}", LastSectionUnlocked) : "medal");
    }
    // Keeps the name and the first parameter: name "a" with ("b", "1") and ("c", "2") is recorded
    // as "a b=1".
    void TrackRichEvent(const std::string& name, const RichEventParameters& parameters) override {
        richEvents.push_back(
            parameters.empty() ? name : name + " " + parameters[0].first + "=" + parameters[0].second);
    }
    void LogSupportEvent(const std::string&, const std::string& info, int) override { balance = info; }
    std::optional<std::int64_t> RemoteLong(const std::string& key) override {
        // A text wins over a number under the same key. The contains checks also keep operator[]
        // from inserting a key that was merely asked for.
        if (remoteTexts.contains(key)) return engine::ParseInt64(remoteTexts[key]);
        return remote.contains(key) ? std::optional(remote[key]) : std::nullopt;
    }
    std::optional<std::string> RemoteString(const std::string& key) override {
        if (remoteTexts.contains(key)) return remoteTexts[key];
        return remote.contains(key) ? std::optional(std::to_string(remote[key])) : std::nullopt;
    }
    bool RemoteContainsKey(const std::string& key) override {
        return remote.contains(key) || remoteTexts.contains(key);
    }
    std::optional<bool> RemoteBool(const std::string& key) override {
        // Looks at the numbers alone, where 0 reads as false; a key held just as a text gives no
        // value here.
        return remote.contains(key) ? std::optional(remote[key] != 0) : std::nullopt;
    }
    // With an ad on offer at any time, whether one is considered depends on the other conditions a
    // test sets up.
    bool IsAnInterstitialAdAvailable() override { return true; }
};

// Builds a loaded new player before the test body runs. The order in the constructor matters: the
// store, configuration and texts come first, then the starting balances, then the load, and last
// the recorder.
class ProgressTest : public EngineTest {
protected:
    // Each test starts as a new process would, whatever the one before it played.
    ProgressTest() {
        // These globals outlive a test, so they are reset before the store is filled and progress
        // is loaded.
        packState = {};
        playState = {};
        FillStore();
        Configure("");
        std::string texts = "dayMess\tday, \ndaysMess\tdays, \ndaynocommaMess\tday\ndaysnocommaMess\tdays\n";
        for (const char* name : {"nagtokens", "nagstreak", "nagstreak2", "nagstreak3", "nag", "naglongtime",
                                 "naglongtime2", "runout", "FOTD", "DTC"}) {
            // The name goes in twice, so the text under localnotificationnagMess is plain "nag"
            // and a recorded notification shows which message was picked.
            texts += fmt::format("localnotification{0}Mess\t{0}\n", name);
        }
        TextHandler::SetUpTextFile(texts, "ENGLISH");

        // Set before LoadProgress, because a new player's balances come from here: 100 coins and 5
        // tokens.
        InitialCoins = 100;
        InitialTokens = 5;
        timeofFOTDnotice = -1;
        DecideAorBConsideringSaveState();
        LoadProgress();
        recalculatenumwordsfoundperpuzzle();
        // Registered last, so nothing that the setup does is in the record when the test begins.
        SetListener(&heard);
        SetServices(&heard);
    }

    ~ProgressTest() override {
        // The recorder dies with the fixture, so both pointers are cleared while it still exists.
        SetListener(nullptr);
        SetServices(nullptr);
    }

    // The usual configuration and these rows.
    static void Configure(const std::string& rows) {
        // The newline before the usual rows ends the caller's last row, which therefore needs none
        // of its own.
        ConfigHandler::Init(rows +
                            "\nMaxRegenTokens\t5\nTimeToNewToken1\t600\nTimeToNewToken2\t900\n"
                            "TimeToNewToken3\t1200\nTimeToNewToken4\t1500\nTimeToNewToken5\t1800\n"
                            "RewardForFindingWord\t2\nRewardForTrophyWord\t35\nCostPerReveal\t25\n");
    }

    static void SetClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        engine::SimulateWallClock({year, month, day, hour, minute, second});
    }

    // Through the store on disk.
    void SaveAndReload() {
        // SaveProgress writes just the groups marked for saving, so a value changed without its
        // mark is not on disk for the load that follows.
        SaveProgress();
        Restart();
        LoadProgress();
    }

    // An early and a late pack of each family, which are stored differently.
    static constexpr Packs packsOfEachKind[] = {
        Packs::RARURIZ1,         Packs::RARURIZ7,    Packs::DAILYDIAMOND4, Packs::DAILYDIAMOND12,
        Packs::TOWER3,           Packs::TOWER10,     Packs::CODEWORDS1,    Packs::CODEWORDS5,
        Packs::WORDSLIDE2,       Packs::WORDSLIDE10, Packs::QUOTEFALLS1,   Packs::QUOTEFALLS11,
        Packs::BRITISHCRYPTICS1, Packs::SEVENWORDS4, Packs::SEVENWORDS10,  Packs::CRYPTOGRAMS1,
        Packs::CRYPTOGRAMS10,    Packs::DTC};

    Recorder heard;
};

/*
 * Drives the local advert, offerwall, notification and record services through the same interfaces
 * that the game asks for with Get. The fixture installs them, its helpers bring an advert or an
 * offerwall on screen, and the tests then tap, wait or restart and look at what was reported.
 * Answers come in a later frame, so a Step has to stand between a request and whatever relies on
 * its answer.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "harness/standard_ui_test.h"
#include "platform/ad_mediation.h"
#include "platform/local/answers.h"
#include "platform/local/install.h"
#include "platform/local/record_file.h"
#include "platform/notifications.h"
#include "platform/offerwall.h"

namespace {

using namespace platform;
using testing::ElementsAre;

class LocalServices : public StandardUiTest {
protected:
    explicit LocalServices(int width = 768, int height = 1024) : StandardUiTest(width, height) {
        InstallLocalServices();
    }

    void OpenAdvert(AdFormat format) {
        AdEvents& events = Get<AdMediation>().Events(format);
        // Takes whatever arguments an event carries and keeps only its name, since the tests
        // compare which events came and in what order.
        const auto note = [this](auto& event, const char* name) {
            event.Subscribe([this, name](const auto&...) { heard.push_back(name); });
        };
        note(events.displayed, "displayed");
        note(events.revenuePaid, "revenue");
        note(events.rewardReceived, "reward");
        note(events.hidden, "hidden");
        Get<AdMediation>().Load(format, "unit");
        // Without this frame Show would run before the load had been answered.
        Step();
        Get<AdMediation>().Show(format, "unit");
        Step(2);
    }

    void OpenOfferwall() {
        const auto placement = Get<Offerwall>().CreatePlacement("offerwall");
        placement->RequestContent();
        Step();
        placement->ShowContent();
        Step(2);
    }

    std::vector<std::string> heard;
};

// Request a has no setting and gets Normal, b fails, and c is silent and never adds an outcome.
// Request d is only asked from within Later, so its answer is one round behind: two outcomes after
// the Step, three after the wait.
TEST_F(LocalServices, AnswersComeInALaterFrameAsTheSettingsSay) {
    engine::settings::Override(R"({"local": {"x": {"b": "fail", "c": "silent", "d": "no-fill"}}})");
    std::vector<Outcome> outcomes;
    const auto note = [&](Outcome outcome) { outcomes.push_back(outcome); };
    for (const char* request : {"a", "b", "c"}) Answer("x", request, note);
    Later([&] { Answer("x", "d", note); });
    EXPECT_TRUE(outcomes.empty());
    Step();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Normal, Outcome::Fail));
    Wait(1);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Normal, Outcome::Fail, Outcome::NoFill));
}

// The files together may take twice the limit of 500. The line break inside the text must not
// split a record in two.
TEST_F(LocalServices, ARecordKeepsItsNewestLinesWithinItsLimit) {
    RecordFile record("test", 500);
    for (int n = 0; n < 200; ++n) record.Append({{"n", n}, {"text", "two\nlines"}});
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path() + "/records"))
        bytes += file.file_size();
    EXPECT_LE(bytes, 1000u);

    const auto kept = record.Read();
    ASSERT_GE(kept.size(), 8u);
    // What is kept must be the newest run without a gap. With 8 records left, the first is 200 - 8
    // + 0 = 192 and the last is 199.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]["n"], 200 - kept.size() + i);
}

TEST_F(LocalServices, ARecordLineIsWrittenWholeOrNotAtAll) {
    const std::string path = folder.path() + "/records/notifications.jsonl";
    RecordFile record("notifications");
    record.Append({{"n", 1}});
    const auto sizeBefore = std::filesystem::file_size(path);

    // Writing past the file size limit raises this signal, which ends the process by default. Once
    // it is ignored, the write fails with an error instead, much as on a full disc.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Ten more bytes fit, far fewer than the hundred letters of the next record. The hard limit
    // stays as it was, because an ordinary process could not raise it again.
    const rlimit diskFull{sizeBefore + 10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &diskFull);
    record.Append({{"n", 2}, {"text", std::string(100, 'x')}});
    // The usual limit must be back before the later appends, which have to succeed.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore) << "the part that fitted is taken back";

    // A crash in the middle of a line leaves it without its ending.
    std::ofstream(path, std::ios::app) << R"({"n": 3, "te)";
    EXPECT_EQ(record.Read().size(), 1u);
    // This record must start on a line of its own. Joined to the torn piece before it, it would be
    // lost along with it.
    record.Append({{"n", 4}});
    record.Append({{"n", 5}});
    std::vector<int> kept;
    for (const engine::OrderedJson& line : record.Read()) kept.push_back(line["n"]);
    EXPECT_THAT(kept, ElementsAre(1, 4, 5));
    std::ofstream(path, std::ios::app) << R"({"n": 6})";
    // Record 6 is whole JSON but has no line ending, so the count stays at the three records 1, 4
    // and 5.
    EXPECT_EQ(record.Read().size(), 3u) << "a last line without its ending counts as torn";
}

TEST_F(LocalServices, AnInterstitialClosesWithOneTap) {
    OpenAdvert(AdFormat::Interstitial);
    Screenshot("interstitial");
    TapButton("close");
    EXPECT_THAT(heard, ElementsAre("displayed", "revenue", "hidden"));
    EXPECT_FALSE(engine::ui::IsModalShown());
    // Showing an advert uses it up, so the unit has to be loaded again before it counts as ready.
    EXPECT_FALSE(Get<AdMediation>().IsReady(AdFormat::Interstitial, "unit"));
}

TEST_F(LocalServices, ARewardedAdvertCannotBeLeftBeforeItHasPaid) {
    OpenAdvert(AdFormat::Rewarded);
    Screenshot("rewarded_waiting");
    // The two waits, 2.7 and then 0.4, stand on either side of the moment of payment. If the
    // length of the advert changes, both must change with it.
    Wait(2.7f);
    PressBack();
    EXPECT_TRUE(engine::ui::ShownButtons().empty());
    EXPECT_THAT(heard, ElementsAre("displayed", "revenue"));
    Wait(0.4f);
    Screenshot("rewarded_earned");
    PressBack();
    EXPECT_THAT(heard, ElementsAre("displayed", "revenue", "reward", "hidden"));
}

TEST_F(LocalServices, AnOpenAdvertDoesNotOutliveTheEngine) {
    OpenAdvert(AdFormat::Rewarded);
    Restart();
    EXPECT_FALSE(engine::ui::IsModalShown());
    // Longer than an advert needs to pay, so anything left over from before the restart would have
    // time to run and show itself.
    Wait(4);
}

TEST_F(LocalServices, EachOfferPaysOnceADay) {
    OpenOfferwall();
    TapButton("offer3");
    Screenshot("offerwall");
    Restart();
    // The restarted engine needs its services installed again. That offer3 is still missing
    // afterwards shows that the payment was remembered across the restart.
    InstallLocalServices();

    OpenOfferwall();
    EXPECT_FALSE(Shown("offer3"));
    TapButton("offer1");
    TapButton("close");
    engine::SimulateWallClock(engine::Now().AddDays(1));
    OpenOfferwall();
    TapButton("offer3");

    int balance = 0;
    // The balance comes back through this event and not from the call, so the subscription goes
    // first and a Step follows the request.
    Get<Offerwall>().balanceResponse.Subscribe([&](const std::string&, int amount) { balance = amount; });
    Get<Offerwall>().SpendCurrency(6);
    Get<Offerwall>().SpendCurrency(1);
    Get<Offerwall>().GetCurrencyBalance();
    Step();
    EXPECT_EQ(balance, 4);
}

TEST_F(LocalServices, NotificationsAreRecordedOrRefused) {
    auto& centre = Get<NotificationCentre>();
    // Send gives back what Cancel needs, so this one line leaves two records, the sending first.
    centre.Cancel(centre.Send({.body = "Come back", .fireTime = engine::Now().AddHours(2)}, "default"));
    const auto lines = RecordFile("notifications").Read();
    ASSERT_EQ(lines.size(), 2u);
    // Two hours after the test clock's start at noon.
    EXPECT_EQ(lines[0]["fireTime"], "2027-03-15 14:00:00");
    EXPECT_EQ(lines[1]["action"], "cancel");

    engine::settings::Override(R"({"local": {"notifications": {"send": "fail"}}})");
    EXPECT_THROW(centre.Send({}, "default"), std::runtime_error);
}

class LocalViews : public LocalServices, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    LocalViews() : LocalServices(GetParam().first, GetParam().second) {}
};

// Compares the same screen without and with the views. A pixel at the centre of each view must
// have changed, and no modal page may be up, as that would take the input from the game.
TEST_P(LocalViews, ShowWhereTheirLayoutSaysAndLeaveInputToTheGame) {
    AdMediation& sdk = Get<AdMediation>();
    sdk.CreateView(AdFormat::Banner, "banner", AdViewPosition::TopCenter);
    sdk.CreateView(AdFormat::MRec, "mrec", engine::Vec2(40, 300));
    Step();
    const engine::Image before = Screenshot();
    for (const char* id : {"banner", "mrec"}) sdk.ShowView(id);
    Step();
    const engine::Image after = Screenshot("views_" + std::to_string(GetParam().first));

    EXPECT_FALSE(engine::ui::IsModalShown());
    EXPECT_NEAR(sdk.ViewLayout("banner").y, 0, 0.01);
    EXPECT_NEAR(sdk.ViewLayout("mrec").y, 300, 0.01);
    for (const char* id : {"banner", "mrec"}) {
        // The layout is measured in density-independent units from the top, while PixelAt counts
        // pixels from the bottom. After scaling, a centre 50 pixels down a 1024 pixel screen is
        // looked up at 974.
        engine::Vec2 pixel = sdk.ViewLayout(id).centre() * sdk.ScreenDensity();
        pixel.y = static_cast<float>(engine::screen::Height()) - pixel.y;
        EXPECT_NE(PixelAt(after, pixel), PixelAt(before, pixel)) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LocalViews, testing::Values(std::pair(768, 1024), std::pair(450, 975)));

}  // namespace

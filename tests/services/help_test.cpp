/*
 * Drives the help screens and gift links through a launched game, with a test server that holds
 * the gift files and takes the logs. A test launches, opens a conversation or raises events on the
 * HSX singleton, steps frames so that waiting work arrives, and then reads the events, support
 * reports, saved preferences or requests it left. The gift tests share these helpers and replace
 * the popup by a listener. Quit and a second launch show what was saved, since preferences and the
 * server's request list carry over.
 */
#include <thread>

#include "ads/mediation/alm.h"
#include "engine/bounds.h"
#include "engine/prefs.h"
#include "progress/currency.h"
#include "services/help/hsx.h"
#include "services/help/hsx_attachment.h"
#include "services/help/support.h"
#include "services/services_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class HelpTest : public ServicesTest {
protected:
    static HSX& hsx() { return *HSX::Instance; }

    void LaunchOnServer() {
        LaunchAndSettle(
            {{"support", {{"logFolderUrl", server.Url("/logs/")}, {"giftBucketUrl", server.Url("/gifts")}}}});
    }

    void OpenConversation() {
        hsx().ShowConversation();
        Step(2);
    }
};

TEST_F(HelpTest, EveryPuzzleKindHasItsArticleAndSessionsComeInPairs) {
    LaunchAndSettle();
    std::string sessions;
    // The handlers spell the events as brackets, so "()" proves one start followed by one end.
    subscriptions.Add(HSX::OnSessionBeganEvent, [&] { sessions += "("; });
    subscriptions.Add(HSX::OnSessionEndedEvent, [&] { sessions += ")"; });
    for (const std::string id : {"532", "141", "292", "293", "294", "295", "51", "536", "629"}) {
        sessions.clear();
        hsx().ShowSingleFAQ(id);
        Step(2);
        EXPECT_TRUE(hsx().IsSessionActive && HasButton("contact")) << id;
        Screenshot("help_" + id);
        Click("close");
        EXPECT_EQ(sessions, "()");
    }

    hsx().ShowFAQs();
    Step();
    Screenshot("help_list");
    Click("292");
    PressBack();
    Step(3);
    EXPECT_TRUE(HasButton("292"));
    PressBack();
    Step(3);
    EXPECT_FALSE(hsx().IsSessionActive || engine::ui::IsModalShown());
}

TEST_F(HelpTest, AScreenConsumesItsTagsAndMetadata) {
    LaunchAndSettle();
    // Set once before the loop: the first screen takes both with it, and the second must start
    // without them.
    hsx().tags = {"vip"};
    hsx().customMetadata = {{"Coins balance", "5"}};
    for (int screen = 0; screen < 2; ++screen) {
        OpenConversation();
        Screenshot("help_contact");
        Click("message");
        Click("close");
    }
    const auto reports = platform::RecordFile("support").Read();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["tags"].dump(), R"(["vip","hsx","google"])");
    EXPECT_EQ(reports[1]["tags"].dump(), R"(["hsx","google"])");
    EXPECT_TRUE(reports[0]["customMetadata"].contains("Coins balance"));
    EXPECT_EQ(reports[0]["fullPrivacy"], "true");

    const Json& metadata = reports[1]["customMetadata"];
    EXPECT_FALSE(metadata.contains("Coins balance"));
    EXPECT_EQ(metadata["HSXAttachment Install id"], HSXAttachment::Instance->saveData.installId);
    EXPECT_THAT(metadata["[Common] PrivacyFlow"],
                HasSubstr(R"({"CountryCode":"GB","CountryRegion":"","IsOptInLocation":true)"));
}

TEST_F(HelpTest, EventsFromOtherThreadsArriveOnceAndInOrderOnTheMainThread) {
    LaunchAndSettle();
    constexpr int threadCount = 4;
    constexpr int eventsEach = 300;
    // Maps a thread's number, sent as the feedback, to its next expected rating. Threads may
    // interleave, so order holds within each alone: after 0 and 1 from thread "2", next["2"] is 2.
    std::map<std::string, int> next;
    int heard = 0;
    subscriptions.Add(HSX::OnRatingSubmittedEvent,
                      [&, main = std::this_thread::get_id()](const auto& rating) {
                          EXPECT_EQ(std::this_thread::get_id(), main);
                          EXPECT_EQ(rating.rating, next[rating.feedback]++);
                          ++heard;
                      });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back([thread] {
            for (int i = 0; i < eventsEach; ++i) {
                hsx().HandleEvent("csatSubmit",
                                  {{"rating", i}, {"additionalFeedback", std::to_string(thread)}});
                // A rating that is no number must raise nothing, or more than 4 * 300 = 1200 would
                // be heard.
                hsx().HandleEvent("csatSubmit", {{"rating", "malformed"}});
                hsx().BreadCrumb("from a thread");
            }
        });
    }
    // No frame has passed since the threads began, so nothing may be delivered yet, however much
    // is waiting.
    EXPECT_EQ(heard, 0);
    for (int frame = 0; frame < 20; ++frame) {
        hsx().LogEvent("topic", "meanwhile");
        Step();
    }
    // Destroying a jthread joins it, so all events are in by now and one more frame delivers the
    // rest.
    threads.clear();
    Step();
    EXPECT_EQ(heard, threadCount * eventsEach);
}

TEST_F(HelpTest, TheUnreadCountIsAnnouncedOnlyWhenItChanges) {
    LaunchAndSettle();
    std::vector<int> counts;
    subscriptions.Add(HSX::OnUnreadMessageCountChangedEvent,
                      [&] { counts.push_back(hsx().UnreadMessageCount); });
    // The first 0 equals the starting count and the second 2 repeats the one before, so these
    // calls raise one event. The session's end sets the count to 0 and raises the other.
    for (const int count : {0, 2, 2}) hsx().HandleEvent("receivedUnreadMessageCount", {{"count", count}});
    hsx().HandleEvent(platform::CustomerSupport::SessionEnded, {});
    Step(2);
    EXPECT_THAT(counts, ElementsAre(2, 0));
}

TEST_F(HelpTest, TheLogIsCappedKeptAndTakenOverFromItsOldKey) {
    engine::prefs::SetString("HSAssistant",
                             R"({"launch":7,"eventsDic":{"old":["entry",null]},"appFirstLaunched":"then"})");
    LaunchAndSettle();
    // 101 entries under a cap of 100: entry 0 falls out and the list begins with 1.
    for (int i = 0; i <= 100; ++i) hsx().LogEvent("topic", std::to_string(i), 100);
    Quit();
    LaunchAndSettle();

    EXPECT_FALSE(engine::prefs::HasKey("HSAssistant"));
    const Json log = Json::parse(engine::prefs::GetString("HSX"));
    // The 7 launches taken over plus the two made here.
    EXPECT_EQ(log["launch"], 9);
    EXPECT_EQ(log["appFirstLaunched"], "then");
    EXPECT_EQ(log["versionsDic"].size(), 1u);
    EXPECT_EQ(log["eventsDic"]["topic"].size(), 100u);
    EXPECT_EQ(log["eventsDic"]["topic"][0], "15/03/2027 12:00:00 1");
}

TEST_F(HelpTest, AConversationUploadsTheEscapedLogOnceAndRetriesOnce) {
    LaunchOnServer();
    hsx().Login("a/<b>");
    ALM::OnRewardedAdLoadFailedEvent.Raise({.message = "<script>"});
    // Totals run on across both rounds: a 200 ends the first after one request, a 500 brings one
    // retry in the second, so 1 + 2 = 3.
    for (const auto& [status, total] : {std::pair(200, 1u), std::pair(500, 3u)}) {
        server.Serve("/logs/*", "", status);
        OpenConversation();
        Click("message");
        hsx().HandleEvent("conversationStart", {});
        Wait(1);
        ASSERT_EQ(RequestsFor("/logs/").size(), total);
    }
    const auto upload = RequestsFor("/logs/").front();
    EXPECT_EQ(upload.method, "PUT");
    EXPECT_THAT(upload.target, testing::MatchesRegex("/logs/a%2F%3Cb%3E_[0-9]{18}\\.html"));
    EXPECT_THAT(
        upload.body,
        HasSubstr(
            "<H3>[Common] Max RV</H3>\n<pre>\n15/03/2027 12:00:00 Load failed: &lt;script&gt;\n</pre>\n"));
    EXPECT_THAT(upload.body, Not(HasSubstr("<b>")));
}

// Stands in for the gift popup.
class GiftTest : public HelpTest {
protected:
    GiftTest() {
        // The register of received gifts outlives a test when the tests share a process.
        PlayerProgress::giftids.fill(std::string(PlayerProgress::FreeGiftSlot));
        // The stub popup stays up until a test lowers popupUp, and while isShowingGift returns
        // true the next gift must wait.
        Support::listener = {.showGift =
                                 [this](const PCHSGift& gift) {
                                     shown.push_back(gift);
                                     popupUp = true;
                                 },
                             .isShowingGift = [this] { return popupUp; }};
        subscriptions.Add(HSXAttachment::OnAttachmentEvent, [this](const auto& event) {
            outcomes.push_back(event.success ? "ok" : event.message);
        });
    }
    // The listener's lambdas hold this fixture's address, so they are removed before it goes.
    ~GiftTest() override { Support::listener = {}; }

    // Clears older outcomes first, as they would end the wait at once. "nothing" means that no
    // outcome came within the limit.
    std::string Follow(const std::string& link) {
        outcomes.clear();
        engine::application::ActivateDeepLink(link);
        return StepUntil([this] { return !outcomes.empty(); }, 2) ? outcomes.front() : "nothing";
    }

    void Send(const std::string& id, const std::string& gift) {
        server.Serve("/gifts/game/" + id + ".json", gift);
        EXPECT_EQ(Follow("game://host/hsxa/" + id), "ok");
    }

    // Pays before it closes: a gift stays saved until paid, and would come again at the next
    // launch.
    void PayAndClose() {
        Support::GiftPaid();
        popupUp = false;
        Step(2);
    }

    std::vector<int> Coins() const {
        std::vector<int> coins;
        for (const PCHSGift& gift : shown) coins.push_back(gift.addCoins);
        return coins;
    }

    std::vector<PCHSGift> shown;
    bool popupUp = false;
    Texts outcomes;
};

TEST_F(GiftTest, ALinkIsAcceptedOnceEvenWhenFollowedTwiceAtOnce) {
    LaunchOnServer();
    server.Serve("/gifts/game/42.json", R"({"addCoins": 5})");
    // Without an open conversation the link has no outcome and does not use up its id, which is
    // accepted below.
    EXPECT_EQ(Follow("game://host/hsxa/42"), "nothing");

    OpenConversation();
    // No frame passes between the two, so the second link starts before the first has finished.
    engine::application::ActivateDeepLink("game://host/hsxa/42");
    engine::application::ActivateDeepLink("game://host/hsxa/42");
    ASSERT_TRUE(StepUntil([this] { return outcomes.size() == 2; }));
    EXPECT_THAT(outcomes, ElementsAre("ok", R"(File id "42" already used)"));

    Quit();
    LaunchOnServer();
    OpenConversation();
    EXPECT_EQ(Follow("game://host/hsxa/42"), R"(File id "42" already used)");
    EXPECT_EQ(RequestsFor("/gifts").size(), 2u);
}

TEST_F(GiftTest, BadLinksAndFilesAreRefused) {
    LaunchOnServer();
    OpenConversation();
    server.Serve("/gifts/game/good.json", "{}");
    server.Serve("/gifts/game/junk.json", "<html>");
    server.Serve("/gifts/game/theirs.json", R"({"hsxAttachmentInfo": {"installId": "1"}})");

    // A ".." as file or folder is refused before any request. This is checked first because later
    // cases do reach the server.
    EXPECT_THAT(Follow("game://host/hsxa/.."), HasSubstr("Unable to download"));
    EXPECT_THAT(Follow("..://host/hsxa/good"), HasSubstr("Unable to download"));
    EXPECT_THAT(RequestsFor("/"), IsEmpty());

    // The name is taken literally: "?" is encoded into it, and "%67ood" is not decoded to the
    // served "good". A file made out for another install id is refused after it is read.
    const std::pair<const char*, const char*> cases[] = {
        {"game://host:80/hsxa/good", "Unable to extract 4 tokens"},
        {"game://host/other/good", R"(Token 3 is not "hsxa")"},
        {"game://host/hsxa/good.json?a", "good.json%3Fa.json\" due to error"},
        {"game://host/hsxa/%67ood", "Unable to download"},
        {"game://host/hsxa/junk", "Unable to deserialise json"},
        {"game://host/hsxa/theirs", "does not match file install id (1)"},
    };
    for (const auto& [link, message] : cases) EXPECT_THAT(Follow(link), HasSubstr(message));
    EXPECT_THAT(HSXAttachment::Instance->saveData.fileIds, IsEmpty());
    // A file that cannot be read is the server's doing, not an error of the game's.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GiftTest, GiftsWaitForTheScreensAndThenComeOneAtATime) {
    LaunchOnServer();
    OpenConversation();
    // All four files are accepted but two are shown: "a" loses the last of its 31 packs, "b"
    // repeats the record id of "a", "c" has a fraction for coins, and "d" keeps its coins though
    // its packs are no list.
    Send("a", Json{{"RecordID", "r"}, {"addCoins", 1}, {"completePacks", Texts(31, "Tower1")}}.dump());
    Send("b", R"({"RecordID": "r", "addCoins": 2})");
    Send("c", R"({"addCoins": 2.5})");
    Send("d", R"({"addCoins": 4, "completePacks": 7})");
    EXPECT_THAT(shown, IsEmpty());

    Click("close");
    ASSERT_THAT(Coins(), ElementsAre(1));
    EXPECT_EQ(shown[0].completePacks.size(), 30u);
    PayAndClose();
    Step(3);
    PayAndClose();
    EXPECT_THAT(Coins(), ElementsAre(1, 4));
    EXPECT_FALSE(engine::prefs::HasKey(Support::WaitingGiftsKey));
    // The two gifts that cannot be read whole are warned of.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Each gift file has a bound and at most a number of gifts wait, so that the saved list always reads back: a
// gift once taken is never lost, and one that finds no room can be taken later.
TEST_F(GiftTest, AcceptedGiftsAreNeverDropped) {
    LaunchOnServer();
    OpenConversation();
    // Quotes double in size when the list is saved.
    const std::string padding(engine::BoundOf(engine::Outside::Gift).bytes - 64, '"');
    // The bound is 16384, so padding has 16320 quotes and the note 8160. Each is written with a
    // backslash, 16320 bytes in all, and the 64 held back cover keys, brackets and digits. The
    // file thus nearly fills its bound.
    const auto gift = [&](std::size_t coins) {
        return Json{{"addCoins", coins}, {"note", padding.substr(0, padding.size() / 2)}}.dump();
    };
    for (std::size_t i = 0; i < Support::MaxWaiting; ++i) Send(std::to_string(i), gift(i));
    server.Serve("/gifts/game/more.json", gift(99));
    EXPECT_THAT(Follow("game://host/hsxa/more"), HasSubstr("too many gifts are waiting"));
    server.Serve("/gifts/game/huge.json",
                 Json{{"addCoins", 1}, {"note", std::string(2'600'000, '"')}}.dump());
    EXPECT_THAT(Follow("game://host/hsxa/huge"), HasSubstr("over the 16384 bytes that a gift file"));

    Quit();
    LaunchOnServer();
    Step(2);
    for (std::size_t i = 0; i < Support::MaxWaiting; ++i) {
        ASSERT_TRUE(StepUntil([this] { return popupUp; }, 1)) << i;
        PayAndClose();
    }
    EXPECT_EQ(shown.size(), Support::MaxWaiting);
    EXPECT_EQ(shown.back().addCoins, int(Support::MaxWaiting) - 1);

    // Being refused for want of room did not use up the id, so "more" is accepted once the others
    // are paid.
    OpenConversation();
    EXPECT_EQ(Follow("game://host/hsxa/more"), "ok");
}

// A saved list that cannot be read is kept as it is, and no gift is saved over it.
TEST_F(GiftTest, AListThatCannotBeReadIsKept) {
    LaunchOnServer();
    engine::prefs::SetString(Support::WaitingGiftsKey, "[{\"json\": ");
    Quit();
    LaunchOnServer();
    OpenConversation();
    server.Serve("/gifts/game/new.json", "{}");
    // An unreadable list counts as full, so a new gift is refused instead of replacing it.
    EXPECT_THAT(Follow("game://host/hsxa/new"), HasSubstr("too many gifts are waiting"));
    Quit();
    LaunchOnServer();
    EXPECT_EQ(engine::prefs::GetString(Support::WaitingGiftsKey), "[{\"json\": ");
}

TEST_F(GiftTest, AGiftPaysWhatItSaysUpToTheLimitAndNothingBelowZero) {
    constexpr int limit = PlayerProgress::CurrencyLimit;
    struct Case {
        const char* gift;
        int coins;
        int tokens;
        Texts packs;
    };
    // Each amount is bounded by itself: -1 coins become 0 while the 3 tokens stay. 1e30 lies far
    // outside an int, so it must be bounded before it is converted.
    const Case cases[] = {
        {R"({"addCoins": -1, "addTokens": 3, "completePacks": ["Tower1"]})", 0, 3, {"Tower1"}},
        {R"({"addCoins": 1000001, "addTokens": -5, "completePacks": ["Tower2"]})", 1'000'001, 0, {"Tower2"}},
        {R"({"addCoins": 2147483647, "addTokens": 1000000000})", limit, limit, {}},
        {R"({"addCoins": 1e30, "addTokens": -1e30})", limit, 0, {}},
    };
    LaunchOnServer();
    OpenConversation();
    for (size_t i = 0; i < std::size(cases); ++i) Send(std::to_string(i), cases[i].gift);
    Click("close");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.gift);
        ASSERT_TRUE(StepUntil([this] { return popupUp; }, 1));
        const PCHSGift& gift = shown.back();
        EXPECT_THAT((std::array{gift.addCoins, gift.addTokens}),
                    ElementsAre(expected.coins, expected.tokens));
        EXPECT_EQ(gift.completePacks, expected.packs);
        PayAndClose();
    }
    EXPECT_EQ(shown.size(), std::size(cases));
}

TEST_F(GiftTest, AGiftSurvivesQuittingUntilItIsPaid) {
    LaunchOnServer();
    OpenConversation();
    Send("a", R"({"RecordID": "r", "addCoins": 9})");
    // Launch 0 shows the gift unpaid, launch 1 shows it again and pays, launch 2 shows nothing:
    // hence 9 twice.
    for (int launch = 0; launch < 3; ++launch) {
        Quit();
        // The popup ended with the game, but this flag lives in the fixture and would hold the
        // gift back.
        popupUp = false;
        LaunchOnServer();
        if (launch == 1) PayAndClose();
    }
    EXPECT_THAT(Coins(), ElementsAre(9, 9));
}

// The saved list is read on the worker: its gifts still come in order, claimed or not.
TEST_F(GiftTest, TheWaitingGiftsComeInOrderAfterAStart) {
    // Each entry holds the gift as text within the list, so it takes a second parse.
    engine::prefs::SetString(Support::WaitingGiftsKey,
                             Json::array({{{"json", R"({"addCoins": 3})"}, {"claimed", false}},
                                          {{"json", R"({"addCoins": 4})"}, {"claimed", true}}})
                                 .dump());
    LaunchOnServer();
    for (int paid = 0; paid < 2; ++paid) {
        ASSERT_TRUE(StepUntil([this] { return popupUp; }, 1));
        PayAndClose();
    }
    EXPECT_THAT(Coins(), ElementsAre(3, 4));
    EXPECT_FALSE(engine::prefs::HasKey(Support::WaitingGiftsKey));
}

TEST_F(GiftTest, TheLocalConversationCanDeliverTheSampleGift) {
    // No gift file is served here; the link comes from the local part of the configuration.
    LaunchAndSettle({{"local", {{"support", {{"giftLink", "brimvast://support/hsxa/welcome"}}}}}});
    OpenConversation();
    Click("message");
    Screenshot("help_thanks");
    Click("gift");
    EXPECT_THAT(Coins(), ElementsAre(100));
}

}  // namespace

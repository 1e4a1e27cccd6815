// A server or a service that answers with what the game cannot read: that is the outside's doing, so it is
// one warning that names the address or the service, never an error or a crash report, and the game keeps
// what it had before.
#include "engine/application.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "progress/currency.h"
#include "services/help/hsx.h"
#include "services/help/hsx_attachment.h"
#include "services/help/support.h"
#include "services/more_games/more_games.h"
#include "services/privacy/privacy_flow.h"
#include "services/services_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

enum class Service {
    Consent,      // the consent configuration
    Country,      // the country lookup
    Catalogue,    // the list of games to promote
    GiftFile,     // a gift file, as its link is followed
    GiftAmounts,  // a gift's amounts, as it is offered
    GiftPacks,    // a gift's packs, the same
    Conversion,   // install attribution's conversion data
};

struct BadAnswer {
    const char* name;
    Service service;
    std::string body;
    // Some of the reason that the warning gives.
    const char* why;
};

void PrintTo(const BadAnswer& row, std::ostream* out) {
    *out << row.name;
}

class BadAnswerTest : public ServicesTest, public testing::WithParamInterface<BadAnswer> {
protected:
    BadAnswerTest() {
        // The register of received gifts outlives a test when the tests share a process.
        PlayerProgress::giftids.fill(std::string(PlayerProgress::FreeGiftSlot));
        Support::listener = {.showGift = [this](const PCHSGift& gift) { shown.push_back(gift); },
                             .isShowingGift = [this] { return !shown.empty(); }};
    }
    ~BadAnswerTest() override { Support::listener = {}; }

    // Each lets its service take the body, checks that what the service had still stands, and gives what the
    // warning must name.
    std::string Take(Service service, const std::string& body) {
        switch (service) {
            case Service::Consent: return Consent(body);
            case Service::Country: return Country(body);
            case Service::Catalogue: return Catalogue(body);
            case Service::GiftFile: return GiftFile(body);
            case Service::GiftAmounts: return GiftAmounts(body);
            case Service::GiftPacks: return GiftPacks(body);
            case Service::Conversion: return Conversion(body);
        }
        return {};
    }

    void LaunchWithPrivacy(const std::string& config, const std::string& location) {
        server.Serve("/PrivacyFlow.json", config);
        server.Serve("/where/", location);
        Launch({{"privacy", {{"configUrl", server.Url()}, {"countryLookupUrl", server.Url("/where")}}}});
        ASSERT_TRUE(StepUntil([&] { return server.requests().size() == 2; }));
        Wait(1);
    }

    // The shipped configuration, and no cache of the answer.
    std::string Consent(const std::string& body) {
        LaunchWithPrivacy(body, R"({"country": {"code": "NZ"}})");
        EXPECT_EQ(PrivacyFlow::Instance->ConfigVersion(), "1.0");
        EXPECT_FALSE(engine::FileExists(engine::PersistentFolder() + "/PrivacyFlow.json"));
        return server.Url("/PrivacyFlow.json");
    }

    // No country, as when none could be looked up.
    std::string Country(const std::string& body) {
        LaunchWithPrivacy(R"({"version": "1.0"})", body);
        EXPECT_EQ(PrivacyFlow::Instance->CountryCode, std::nullopt);
        return server.Url("/where/");
    }

    // The page fails to load, as it does without the list.
    std::string Catalogue(const std::string& body) {
        int failures = 0;
        subscriptions.Add(MoreGames::onLoadFailed, [&] { ++failures; });
        server.Serve("/cat/moregames.json", body);
        Launch({{"moreGames", {{"liveUrl", server.Url("/cat/")}, {"trackingUrl", server.Url()}}}});
        EXPECT_TRUE(MoreGames::Load({.live = true, .gameId = "zevk"}));
        EXPECT_TRUE(StepUntil([] { return !MoreGames::IsLoading(); }));
        EXPECT_FALSE(MoreGames::IsLoaded());
        EXPECT_EQ(failures, 1);
        return server.Url("/cat/moregames.json");
    }

    void LaunchWithGift(const std::string& body) {
        server.Serve("/gifts/game/g.json", body);
        LaunchAndSettle({{"support", {{"giftBucketUrl", server.Url("/gifts")}}}});
        HSX::Instance->ShowConversation();
        Step(2);
        subscriptions.Add(HSXAttachment::OnAttachmentEvent, [this](const auto& event) {
            outcomes.push_back(event.success ? "ok" : event.message);
        });
        engine::application::ActivateDeepLink("game://host/hsxa/g");
        ASSERT_TRUE(StepUntil([this] { return !outcomes.empty(); }, 2));
    }

    // The link is refused and stays unused, so that it can be followed again.
    std::string GiftFile(const std::string& body) {
        LaunchWithGift(body);
        EXPECT_THAT(outcomes, testing::ElementsAre("Unable to deserialise json"));
        EXPECT_THAT(HSXAttachment::Instance->saveData.fileIds, IsEmpty());
        return server.Url("/gifts/game/g.json");
    }

    // The file is taken, and the gift offered once the support screens close.
    void OfferGift(const std::string& body) {
        LaunchWithGift(body);
        EXPECT_THAT(outcomes, testing::ElementsAre("ok"));
        Click("close");
        Step(3);
    }

    // Nothing is given, and the gift no longer waits.
    std::string GiftAmounts(const std::string& body) {
        OfferGift(body);
        EXPECT_THAT(shown, IsEmpty());
        EXPECT_FALSE(engine::prefs::HasKey(Support::WaitingGiftsKey));
        return "gift";
    }

    // The amounts are given without the packs.
    std::string GiftPacks(const std::string& body) {
        OfferGift(body);
        EXPECT_THAT(shown, testing::ElementsAre(AllOf(testing::Field(&PCHSGift::addTokens, 2),
                                                      testing::Field(&PCHSGift::completePacks, IsEmpty()))));
        return "gift";
    }

    // The data is not passed on.
    std::string Conversion(const std::string& body) {
        LaunchAndSettle();
        int heard = 0;
        subscriptions.Add(AF::OnConversionDataSuccessEvent, [&](const auto&, const auto&) { ++heard; });
        AF::Instance->onConversionDataSuccess(body);
        EXPECT_EQ(heard, 0);
        return "the attribution service";
    }

    static std::size_t CrashReports() {
        const auto lines = platform::RecordFile("crash_reports").Read();
        return std::ranges::count_if(lines, [](const auto& line) { return line.contains("nonFatal"); });
    }

    Texts outcomes;
    std::vector<PCHSGift> shown;
};

TEST_P(BadAnswerTest, IsOneWarningThatNamesItsSource) {
    const BadAnswer& answer = GetParam();
    const std::string source = Take(answer.service, answer.body);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(CrashReports(), 0u);
    const auto named = AllOf(HasSubstr(source), HasSubstr(answer.why));
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_EQ(
        std::ranges::count_if(warnings, [&](const std::string& text) { return testing::Value(text, named); }),
        1)
        << testing::PrintToString(warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Services, BadAnswerTest,
    testing::Values(BadAnswer{"ConsentCutShort", Service::Consent,
                              R"({"version": "1.7", "optInCountries": ["NZ")", "unexpected end of input"},
                    BadAnswer{"ConsentOfTheWrongType", Service::Consent,
                              R"({"version": "1.7", "optInCountries": "NZ"})", "type must be array"},
                    BadAnswer{"CountryAsAPage", Service::Country, "<html><body>Moved</body></html>",
                              "invalid literal"},
                    BadAnswer{"CountryOfTheWrongType", Service::Country, R"({"country": {"code": 44}})",
                              "type must be string"},
                    BadAnswer{"CountryNull", Service::Country, "null", "found null"},
                    BadAnswer{"CatalogueCutShort", Service::Catalogue, R"({"games": [{"gameId": "zevk")",
                              "unexpected end of input"},
                    BadAnswer{"CatalogueOfTheWrongType", Service::Catalogue, R"({"games": [{"gameId": 7}]})",
                              "type must be string"},
                    BadAnswer{"GiftFileOfTheWrongType", Service::GiftFile,
                              R"({"hsxAttachmentInfo": {"installId": 1}})", "type must be string"},
                    BadAnswer{"GiftAmountsOfTheWrongType", Service::GiftAmounts, R"({"addCoins": "lots"})",
                              "type must be number"},
                    BadAnswer{"GiftPacksOfTheWrongType", Service::GiftPacks,
                              R"({"addTokens": 2, "completePacks": {"a": 1}})", "type must be array"},
                    BadAnswer{"ConversionCutShort", Service::Conversion, R"({"af_status": "Non-organic")",
                              "unexpected end of input"}),
    [](const testing::TestParamInfo<BadAnswer>& row) { return std::string(row.param.name); });

}  // namespace

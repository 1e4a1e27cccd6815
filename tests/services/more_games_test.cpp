/*
 * Loads lists of games from a test server, or the shipped one, and checks which games the
 * promotion page shows, what it downloads and what it keeps on disk. A test serves a list with
 * Offer, launches, runs Load until it settles, and then reads Displayed, the server's requests or
 * the files in the persistent folder. Requests and files outlive Quit, so counts after a second
 * launch include those of the first. MoreGames holds its state statically, with an instance that
 * exists after a load has succeeded.
 */
#include <filesystem>

#include "engine/files.h"
#include "engine/prefs.h"
#include "harness/file_text.h"
#include "harness/pictures.h"
#include "platform/links.h"
#include "services/more_games/more_games_page.h"
#include "services/services_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CrossPromotionTest : public ServicesTest {
protected:
    CrossPromotionTest() {
        // Answers for icon names that a test does not serve itself; a name that does not begin
        // with "icon" finds nothing.
        server.Serve("/cat/icon*", FileText(engine::DataFolder() + "/local/more_games/hexmere.png").value());
    }

    // Changes replace whole top-level keys, not parts of them: Game("a", {{"iconVersion", 2}})
    // keeps the icon "icona.png", whereas a new "google" value would replace the old one entirely.
    static Json Game(const std::string& id, const Json& changes = Json::object()) {
        Json game = {{"gameId", id},
                     {"icon", "icon" + id + ".png"},
                     {"iconVersion", 1},
                     {"supportedLanguages", {"english"}}};
        game.update(changes);
        return game;
    }

    // This game promotes all the others, in order.
    void Offer(Json games) {
        // The game's own entry carries the order of display. Its first id matches no game and must
        // be skipped. The entry goes last in the list, so it has to be found by its id.
        Json self = {{"gameId", "zevk"}, {"revision", 3}, {"displayedGameIds", {"unknown"}}};
        for (const Json& game : games) self["displayedGameIds"].push_back(game["gameId"]);
        games.push_back(self);
        server.Serve("/cat/moregames.json", Json{{"games", games}}.dump());
    }

    void LaunchOnServer() {
        Launch({{"moreGames", {{"liveUrl", server.Url("/cat/")}, {"trackingUrl", server.Url()}}}});
    }

    // A second Load is refused while the first runs, even with other options. The result tells
    // whether the load succeeded, so callers may expect false.
    bool Load() {
        EXPECT_TRUE(MoreGames::Load({.live = true, .gameId = "zevk"}));
        EXPECT_FALSE(MoreGames::Load({}));
        EXPECT_TRUE(StepUntil([] { return !MoreGames::IsLoading(); }));
        return MoreGames::IsLoaded();
    }

    // Needs a successful Load before it, as the instance is null when none has succeeded.
    static Texts Displayed() {
        Texts ids;
        for (const auto* game : MoreGames::instance->displayedGames) ids.push_back(game->gameId);
        return ids;
    }
};

TEST_F(CrossPromotionTest, TheShippedCatalogueShowsAndCloses) {
    int closed = 0;
    subscriptions.Add(MoreGames::onClose, [&] { ++closed; });
    Launch();
    // Nothing is loaded yet, so there is nothing to show. A page already open refuses a second
    // Show as well, and of the three calls just one is logged.
    EXPECT_FALSE(MoreGames::Show());
    ASSERT_TRUE(Load());
    EXPECT_THAT(Displayed(), ElementsAre("quornbex", "tumbrelle", "hexmere", "ladderwick"));

    EXPECT_TRUE(MoreGames::Show());
    EXPECT_FALSE(MoreGames::Show());
    Step();
    Screenshot("more_games");
    Click("close");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(MoreGames::IsVisible());
    EXPECT_THAT(Events(), ElementsAre("MoreGames_Show{}"));
}

TEST_F(CrossPromotionTest, GamesAreFilteredAndThoseInThePlayersLanguageComeFirst) {
    // Nulls in "a" count as absent, so its base values hold. "hidden" is switched off for this
    // platform, "climbs" would be written outside the folder, and "overwrites" would land on the
    // consent configuration kept beside the icons.
    Offer({Game("french", {{"supportedLanguages", {"french"}}}),
           Game("hidden", {{"google", {{"display", false}}}}),
           Game("a", {{"google", {{"display", nullptr}, {"supportedLanguages", nullptr}}}}),
           Game("climbs", {{"icon", "../icon.png"}}), Game("overwrites", {{"icon", "PrivacyFlow.json"}}),
           Game("b", {{"icon", "icon b?.png"}})});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_THAT(Displayed(), ElementsAre("a", "b", "french"));
    // The list and three icons: the refused games cost no download.
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_EQ(RequestsFor("/cat/icon%20b%3F.png?ticks=").size(), 1u);
}

// A kept icon is checked as a downloaded one is: one that now shows the check a small size and the decoder
// one over the bound is fetched again.
TEST_F(CrossPromotionTest, IconsAreFetchedAgainOnlyWhenChangedOrLost) {
    Offer({Game("kept"), Game("lost"), Game("changed"), Game("swapped")});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    Quit();

    // Damages two of the four kept icons, while the new list raises the version of a third; "kept"
    // alone may do without a second request.
    std::filesystem::remove(engine::PersistentFolder() + "/iconlost.png");
    engine::ReplaceFile(engine::PersistentFolder() + "/iconswapped.png",
                        BehindAFakeFrame(Jpeg(MoreGames::LargestIconSide + 1, 1), 16, 16));
    Offer({Game("kept"), Game("lost"), Game("changed", {{"iconVersion", 2}}), Game("swapped")});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_EQ(Displayed().size(), 4u);
    EXPECT_EQ(RequestsFor("/cat/iconkept").size(), 1u);
    EXPECT_EQ(RequestsFor("/cat/iconlost").size(), 2u);
    EXPECT_EQ(RequestsFor("/cat/iconchanged").size(), 2u);
    EXPECT_EQ(RequestsFor("/cat/iconswapped").size(), 2u);
    EXPECT_EQ(MoreGames::instance->GetGame("swapped")->iconTexture->width(), 384);
}

// Only a picture of an icon's size is shown or kept, and never past the bound of its file.
TEST_F(CrossPromotionTest, AnIconIsCheckedBeforeItIsWritten) {
    const std::string icon = FileText(engine::DataFolder() + "/local/more_games/hexmere.png").value();
    // Width and height start at bytes 16 and 20, after 8 bytes of signature, 4 of length and 4 of
    // type. 0x7530 is 30000, and the explicit length 4 keeps the leading zero bytes.
    std::string vast = icon;
    // The sides of the header's IHDR chunk, 30000 pixels each.
    for (const std::size_t side : {16u, 20u}) vast.replace(side, 4, std::string("\0\0\x75\x30", 4));
    constexpr int tooWide = MoreGames::LargestIconSide + 1;
    // Only "good" passes. "text" is no picture, "huge" is 30 MiB and stopped by its size, "cut"
    // ends within the header, and "vast" and "large" declare sides beyond the bound. "hidden" and
    // "late" show a small size first, ahead of the true one.
    const std::pair<const char*, std::string> cases[] = {
        {"good", icon},
        {"text", std::string(100'000, 'x')},
        {"huge", std::string(30 << 20, 'x')},
        {"vast", vast},
        {"cut", icon.substr(0, 20)},
        {"large", Png(tooWide, tooWide)},
        {"hidden", BehindAFakeFrame(Jpeg(tooWide, 1), 16, 16)},
        {"late", AfterAFakeHeader(Png(tooWide, 1), 16, 16)},
    };
    Json games = Json::array();
    for (const auto& [name, body] : cases) {
        server.Serve(fmt::format("/cat/icon{}.png", name), body);
        games.push_back(Game(name));
    }
    Offer(games);
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_THAT(Displayed(), ElementsAre("good"));
    for (const auto& [name, body] : cases) {
        EXPECT_EQ(std::filesystem::exists(fmt::format("{}/icon{}.png", engine::PersistentFolder(), name)),
                  name == std::string("good"))
            << name;
    }
    // An icon over its bound is a failed download, which is warned of.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Past the cache's bound the icons still show, but are not kept.
TEST_F(CrossPromotionTest, TheIconCacheKeepsToItsBound) {
    const std::size_t bound = engine::BoundOf(engine::Outside::IconCache).bytes;
    std::string icon = FileText(engine::DataFolder() + "/local/more_games/hexmere.png").value();
    // Zero bytes after the picture's end leave it readable and bring the file one byte under its
    // own bound, so few icons fill the cache.
    icon.resize(engine::BoundOf(engine::Outside::MoreGamesIcon).bytes - 1, '\0');
    server.Serve("/cat/icon*", icon);
    Json games = Json::array();
    // bound / size icons fit, and the 2 more make sure that some do not: with room for 10, 12 are
    // listed.
    const std::size_t count = bound / icon.size() + 2;
    for (std::size_t i = 0; i < count; ++i) games.push_back(Game(std::to_string(i)));
    Offer(games);
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_EQ(Displayed().size(), count);

    std::size_t kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::PersistentFolder())) {
        if (file.path().filename().string().starts_with("icon")) kept += file.file_size();
    }
    EXPECT_LE(kept, bound);
    // Less than one icon's room may be left, so the cache is filled and not merely kept small.
    EXPECT_GT(kept, bound - icon.size());
}

// Each shown icon stays decoded, so a long list of large ones would otherwise keep gigabytes.
TEST_F(CrossPromotionTest, ALongListShowsAndKeepsOnlyItsFirstGames) {
    constexpr int side = MoreGames::LargestIconSide;
    server.Serve("/cat/icon*", Png(side, side));
    Json games = Json::array();
    for (std::size_t i = 0; i < MoreGames::MostShownGames + 8; ++i) games.push_back(Game(std::to_string(i)));
    Offer(games);
    LaunchOnServer();
    ASSERT_TRUE(Load());
    ASSERT_EQ(Displayed().size(), MoreGames::MostShownGames);
    EXPECT_EQ(Displayed().back(), std::to_string(MoreGames::MostShownGames - 1));
    EXPECT_EQ(RequestsFor("/cat/icon").size(), MoreGames::MostShownGames);
    std::int64_t pixels = 0;
    for (const auto* game : MoreGames::instance->displayedGames)
        pixels += std::int64_t{game->iconTexture->width()} * game->iconTexture->height();
    EXPECT_EQ(pixels, std::int64_t{side} * side * static_cast<std::int64_t>(MoreGames::MostShownGames));
}

// A list that names new icons at every launch would otherwise fill the disk, a cache's bound at a time.
TEST_F(CrossPromotionTest, IconsNoLongerShownAreRemovedFromTheCache) {
    const auto kept = [] {
        Texts icons;
        for (const auto& file : std::filesystem::directory_iterator(engine::PersistentFolder())) {
            if (file.path().filename().string().starts_with("icon")) icons.push_back(file.path().filename());
        }
        std::ranges::sort(icons);
        return icons;
    };
    Offer({Game("a"), Game("b"), Game("c")});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    Quit();

    // "a" is unchanged, "b" moves to a new file, "c" leaves and "d" arrives, so iconb.png and
    // iconc.png must go.
    Offer({Game("a"), Game("b", Json{{"icon", "iconbnew.png"}, {"iconVersion", 2}}), Game("d")});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_THAT(kept(), ElementsAre("icona.png", "iconbnew.png", "icond.png"));
    Quit();

    // An icon shared by two games stays while either is shown.
    Offer(Json::array({Game("e", {{"icon", "icona.png"}})}));
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_THAT(kept(), ElementsAre("icona.png"));
    // One request at the first launch and one at the third: "e" has no saved version yet, so it
    // fetches the file although it is there.
    EXPECT_EQ(RequestsFor("/cat/icona.png").size(), 2u);
}

// Each list is within a limit, or over it: texts for a great many languages, one key each beside some ten in
// the games, or a great many games.
TEST_F(CrossPromotionTest, AListOverALimitIsRefusedAndOneWithinItShows) {
    const auto withTexts = [](int languages) {
        Json texts = Json::object();
        for (int i = 0; i < languages; ++i) texts["l" + std::to_string(i)] = Json::object();
        return Json{{"localisations", texts}};
    };
    // count includes the two entries that the loop below adds: for 1000 games it makes 998 empty
    // ones, which are read but not shown.
    const auto withGames = [](std::size_t count) {
        Json games = Json::array();
        while (games.size() + 2 < count) games.push_back(Json::object());
        return Json{{"games", games}};
    };
    constexpr std::size_t mostGames = more_games::JsonObject::MaxGames;
    // A list over the bound of its download is warned of, and so is one that is refused as it is read.
    struct Case {
        Json list;
        bool shows;
        const char* refusal;
    };
    const Case cases[] = {
        {withTexts(20'000), true, nullptr},
        {withTexts(30'000), false, nullptr},
        {withGames(mostGames), true, nullptr},
        {withGames(mostGames + 1), false, "more than 1000 games"},
    };
    LaunchOnServer();
    for (const Case& limit : cases) {
        SCOPED_TRACE(limit.list.dump().size());
        Json list = limit.list;
        list["games"].push_back(Game("a"));
        list["games"].push_back({{"gameId", "zevk"}, {"displayedGameIds", {"a"}}});
        server.Serve("/cat/moregames.json", list.dump());
        // Drops the warnings of earlier rounds, so that the refusal found below belongs to this
        // list.
        TakeWarnings();
        EXPECT_EQ(Load(), limit.shows);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        if (limit.refusal) {
            EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr(limit.refusal)));
        }
        Quit();
        LaunchOnServer();
    }
}

TEST_F(CrossPromotionTest, AFailedLoadIsReportedAndCanBeTriedAgain) {
    int failures = 0;
    subscriptions.Add(MoreGames::onLoadFailed, [&] { ++failures; });
    LaunchOnServer();
    // No list is served yet, so this is the first failure; three bad lists and two whose games all
    // drop out make 6.
    EXPECT_FALSE(Load());
    for (const char* catalogue : {"[[[", "{}", R"({"games": [7, {"gameId": "zevk"}]})"}) {
        server.Serve("/cat/moregames.json", catalogue);
        EXPECT_FALSE(Load()) << catalogue;
    }
    for (const Json& changes : {Json{{"supportedLanguages", nullptr}}, Json{{"icon", "absent.png"}}}) {
        Offer(Json::array({Game("a", changes), Game("b", changes)}));
        EXPECT_FALSE(Load()) << changes;
    }
    EXPECT_EQ(failures, 6);
    EXPECT_EQ(MoreGames::instance, nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Offer(Json::array({Game("a")}));
    EXPECT_TRUE(Load());
}

TEST_F(CrossPromotionTest, TheOldStateMovesToTheFileAndCountsNotifications) {
    engine::prefs::SetString(MoreGames::PlayerPrefsKey, R"({"revision": 1})");
    Offer(Json::array({Game("a")}));
    LaunchOnServer();
    ASSERT_TRUE(Load());
    EXPECT_FALSE(engine::prefs::HasKey(MoreGames::PlayerPrefsKey));
    // The list's revision 3 less the saved 1. Resetting stores the 3, as the file shows.
    EXPECT_EQ(MoreGames::GetNotificationCount(), 2);
    MoreGames::ResetNotificationCount();
    EXPECT_EQ(FileText(engine::PersistentFolder() + "/moregames.json"),
              R"({"games":{"a":{"iconVersion":1,"icon":"icona.png"}},"revision":3})");
}

TEST_F(CrossPromotionTest, ADamagedStateIsWrittenAnewAndTheIconsFetchedAgain) {
    Offer(Json::array({Game("a")}));
    LaunchOnServer();
    ASSERT_TRUE(Load());
    const std::string stateFile = engine::PersistentFolder() + "/moregames.json";
    const auto state = FileText(stateFile);
    Quit();

    engine::ReplaceFile(stateFile, "{broken");
    LaunchOnServer();
    ASSERT_TRUE(Load());
    // Damage from outside is warned of, not an error of the game's.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
    // With the state gone the icon's version is unknown, so the icon is fetched again although its
    // file is still there.
    EXPECT_EQ(RequestsFor("/cat/icona").size(), 2u);
    EXPECT_EQ(FileText(stateFile), state);
}

TEST_F(CrossPromotionTest, ATapLaunchesAnInstalledGameOrOpensItsStorePage) {
    // Knows one installed package, "have", and notes what is started instead of starting it.
    struct OneInstalled : platform::Packages {
        std::optional<platform::LaunchIntent> GetLaunchIntent(const std::string& id) override {
            return id == "have" ? std::optional(platform::LaunchIntent{id}) : std::nullopt;
        }
        void Start(const platform::LaunchIntent& intent) override { started.push_back(intent.packageId); }
        Texts started;
    };
    const auto& packages = platform::Install<platform::Packages, OneInstalled>();
    Texts opened;
    engine::application::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });

    const Json texts = {
        {"english", {{"strings", {"Installed", "You have this one.", "New puzzles this week!"}}}}};
    // One game to start, one with a web page, and one whose address is a file and must not be
    // opened.
    Offer({Game("main", {{"googleBundleId", "have"}, {"localisations", texts}}),
           Game("a&b", {{"googleStoreUrl", "https://example.org/a"}}),
           Game("local", {{"googleStoreUrl", "file:///etc/passwd"}})});
    LaunchOnServer();
    ASSERT_TRUE(Load());
    MoreGames::Show();
    Step();
    Screenshot("more_games_installed");
    for (const char* tile : {"mainGame", "a&b", "local"}) Click(tile);
    ASSERT_TRUE(StepUntil([this] { return RequestsFor("/track.php").size() == 2; }));

    EXPECT_THAT(packages.started, ElementsAre("have"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/a"));
    // Unencoded, the & in the id would end gameto after "a".
    EXPECT_EQ(RequestsFor("/track.php?platform=google&gamefrom=zevk&gameto=a%26b").size(), 1u);
    EXPECT_THAT(Events(), testing::Contains(R"(MoreGames_ViewInStore{"Game":"a&b"})"));
}

TEST_F(CrossPromotionTest, TheGridScrollsFromItsThirdRow) {
    Json games;
    for (int count = 1; count <= 8; ++count) {
        games.push_back(Game(std::to_string(count)));
        // Offer works on a copy, so the game's own entry does not pile up in games. A null Json
        // turns into an array at its first push_back.
        Offer(games);
        LaunchOnServer();
        ASSERT_TRUE(Load());
        // Seven games still fit; the eighth is the first to need scrolling.
        EXPECT_EQ(MoreGames::instance->page->scrollRect->vertical, count == 8) << count;
        Quit();
    }
}

}  // namespace

/*
 * Runs the game's bundle download against a local server and checks which text the game then
 * reads: the downloaded bundle, the cached one or the shipped files. The fixture ships the files
 * and serves a version and a container; Launch plays one start of the game, and Data::GetText
 * shows which source won. A request that fails falls back on the cache, while a bundle that
 * arrives but fails its checks leaves the shipped files in use. The cache file outlives a Launch,
 * so the order of launches within a test matters.
 */
#include "data/data_download.h"
#include "harness/file_text.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "data/config_ranges.h"
#include "data/data_test.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "harness/loopback_server.h"
#include "progress/services.h"

namespace {

constexpr const char* versionPath = "/data/android/words/live/dv.txt";
constexpr const char* bundlePath = "/data/android/words/live/words.txt";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Version, number of entries, then name, text and checksum for each entry, all joined by the
// separator. Bundle(13, "new") holds 13, 1, config, new and the checksum of new. Nothing follows
// the last checksum, so a character added at the end damages that checksum.
std::string Bundle(int version, const Entries& entries) {
    std::string container = fmt::format("{1}{0}{2}", TextWad::DefaultSeparator, version, entries.size());
    for (const auto& [name, text] : entries) {
        container += fmt::format("{0}{1}{0}{2}{0}{3}", TextWad::DefaultSeparator, name, text,
                                 TextWad::DefaultChecksumFunc(text));
    }
    return container;
}

std::string Bundle(int version, const std::string& config) {
    return Bundle(version, Entries{{"config", config}});
}

// A bundle's own ZEVK_Text must have a text for both of these names, or the bundle is refused.
constexpr const char* shippedTexts = "yesMess\tYes\nnoMess\tNo\n";

class BundleDownload : public DataTest {
protected:
    // The spaces around the address must be trimmed before the paths are added to it.
    BundleDownload() {
        Ship("config", "shipped");
        Ship("ZEVK_Quests", "shipped quests");
        Ship("ZEVK_Text", shippedTexts);
        UseAddress(" " + server.Url() + " ");
    }

    // An empty address turns the download off.
    static void UseAddress(const std::string& address) {
        engine::settings::Override(fmt::format(R"({{"data": {{"liveBucketUrl": "{}"}}}})", address));
    }

    void Publish(int version, const std::string& config) {
        PublishContainer(version, Bundle(version, config));
    }

    void PublishContainer(int version, const std::string& container) {
        // The version is served with a line end, which must not stop it from being read as a
        // number.
        server.Serve(versionPath, std::to_string(version) + "\n");
        server.Serve(bundlePath, container);
    }

    // One start of the game, up to the end of its download.
    void Launch() {
        // The last launch's download goes first, and a frame passes before its successor is made,
        // because DataDownload::instance names a single one.
        if (DataDownload::instance) DataDownload::instance->node().Destroy();
        Step();
        auto& download = engine::Node::Create("download").Add<DataDownload>();
        // Short waits, so that the stalled requests end within the test.
        download.dataTimeOutSeconds = download.versionTimeOutSeconds = 2;
        download.BeginDownload(true);
        // No bundle is in use while the download runs, not even a cached one. A failed assertion
        // below leaves only Launch, and the calling test goes on.
        EXPECT_EQ(Data::GetVersion(), std::nullopt);
        ASSERT_TRUE(StepUntil([&download] { return download.completed(); }));
    }

    std::string CachePath() const { return engine::PersistentFolder() + "/words"; }

    LoopbackServer server;
};

TEST_F(BundleDownload, WithNoAddressTheShippedFilesAreUsedAtOnce) {
    UseAddress("");
    engine::ReplaceFile(CachePath(), Bundle(3, "cached"));
    auto& download = engine::Node::Create("download").Add<DataDownload>();
    // The download is complete without a single Step, and the cached bundle is passed over.
    download.BeginDownload(true);
    EXPECT_TRUE(download.completed());
    EXPECT_EQ(Data::GetText("config"), "shipped");
    // File names are matched by case.
    EXPECT_EQ(Data::GetText("Config"), std::nullopt);
}

TEST_F(BundleDownload, ANewerBundleOverridesOnlyTheFilesItHolds) {
    Publish(13, "new");
    Launch();
    EXPECT_EQ(Data::GetVersion(), "13");
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(Data::GetText("ZEVK_Quests"), "shipped quests");

    // The switch sends reads back to the shipped files although the bundle was accepted.
    Data::useLocalTextFiles = true;
    EXPECT_EQ(Data::GetText("config"), "shipped");
}

// What another thread reads from the sources that FindText gives is what GetText gives, with a bundle in use
// and without, and for a file that nothing has.
TEST_F(BundleDownload, EveryFileIsFoundWhereTheMainThreadWouldReadIt) {
    // Reads a source as another thread would: the first path that has content wins, and the text
    // held in the source itself is the last resort. An empty result is compared too, for the
    // absent file.
    const auto read = [](const Data::TextSource& source) {
        for (const std::string& path : source.paths) {
            if (auto content = engine::ReadBounded(path, engine::Outside::ShippedText).content)
                return content;
        }
        return source.text;
    };
    const auto expectSame = [&read](const char* when) {
        for (const char* name : {"config", "ZEVK_Quests", "absent"})
            EXPECT_EQ(read(Data::FindText(name)), Data::GetText(name)) << name << ", " << when;
    };
    UseAddress("");
    Launch();
    expectSame("with no bundle");
    UseAddress(server.Url());
    Publish(13, "new");
    Launch();
    ASSERT_EQ(Data::GetText("config"), "new");
    expectSame("with a bundle");
    Data::useLocalTextFiles = true;
    expectSame("with the bundle set aside");
}

TEST_F(BundleDownload, TheCacheSparesTheNextDownloadAndServesOffline) {
    Publish(13, "new");
    Launch();
    Launch();
    // Two requests for the first launch, version and bundle, and one for the second, which needs
    // the version alone.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(Data::GetText("config"), "new");

    // Nothing answers at this address, so both the text and the version must come from the cache.
    UseAddress("http://127.0.0.1:1");
    Launch();
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(DataDownload::instance->GetVersionAsLong(), 13);
}

// The start holds the cache while it reads the puzzle files; the bundle is in use all the while.
TEST_F(BundleDownload, AHeldCacheIsWrittenOnceLetGo) {
    Publish(13, "new");
    auto& download = engine::Node::Create("download").Add<DataDownload>();
    // The hold is set before the download begins, so no frame can write the cache first.
    download.HoldCaching(true);
    download.BeginDownload(true);
    ASSERT_TRUE(StepUntil([&download] { return download.completed(); }));
    // These frames give a write that ignored the hold time to show itself.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_FALSE(std::filesystem::exists(CachePath()));

    download.HoldCaching(false);
    EXPECT_TRUE(StepUntil([this] { return std::filesystem::exists(CachePath()); }));
    EXPECT_EQ(FileText(CachePath()), Bundle(13, "new"));
}

TEST_F(BundleDownload, EveryFailedRequestFallsBackOnTheCacheAndLeavesItAlone) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"empty bundle", [&] { server.Serve(bundlePath, ""); }},
        {"server error", [&] { server.Serve(bundlePath, Bundle(13, "new"), 500); }},
        {"wordy version", [&] { server.Serve(versionPath, "thirteen"); }},
        {"stalled bundle", [&] { server.Stall(bundlePath); }},
        {"stalled version", [&] { server.Stall(versionPath); }},
    };
    engine::ReplaceFile(CachePath(), Bundle(12, "cached"));
    for (const auto& [name, sabotage] : failures) {
        SCOPED_TRACE(name);
        TakeWarnings();
        // The good files are published before the sabotage, because publishing afterwards would
        // serve a good bundle again.
        Publish(13, "new");
        sabotage();
        Launch();
        EXPECT_EQ(Data::GetText("config"), "cached");
        EXPECT_EQ(FileText(CachePath()), Bundle(12, "cached"));
        // Each failure is told once, naming what failed.
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(server.Url())));
    }
}

// One entry of a bundle with a number that its table does not allow.
struct BadNumber {
    const char* name;
    const char* entry;
    const char* text;
    const char* value;  // as the refusal names it
};

// One number out of its range in a table that a bundle can replace. The puzzle files lack their puzzles too,
// but their numbers are checked first.
std::vector<BadNumber> NumbersOutOfRange() {
    // 4294967298 is 2^32 + 2, which would pass as a cost of 2 if it were cut to 32 bits. XPOS 50
    // is the first column off a map of 650 / 13 = 50 puzzles, counted from 0. Cells in an error
    // count from the keyword as cell 1, so the climber's 0 stands in cell 2. The names ending in
    // _B show that variants of a file are checked as well.
    return {
        {"a negative cost", "ZEVK_Puzzle", "TOKENCOST\t2\t-1000\t3\n", "-1000"},
        {"a negative reward", "ZEVK_Raruriz4", "SECTIONREWARDS\t-1000\n", "-1000"},
        {"a cost near INT_MIN", "ZEVK_Codewords10", "TOKENCOST\t-2147483647\n", "-2147483647"},
        {"a cost beyond an int", "ZEVK_SevenWords", "TOKENCOST\t4294967298\n", "4294967298"},
        {"a cost that is no number", "ZEVK_Cryptograms2", "TOKENCOST\t2\tfree\n", "free"},
        {"a tower cost", "ZEVK_Puzzle", "TOWERTOKENCOST\t1000000001\n", "1000000001"},
        {"a quest reward", "ZEVK_Puzzle", "QUESTREWARDS\t50\t-1\n", "-1"},
        {"a trophy's section", "ZEVK_Puzzle", "TROPHYDATA\t0\tOrchard\t361\tAPPLE\n", "361"},
        {"too many clues", "ZEVK_TowerPuzzles3", "ACROSS\t21\n", "21"},
        {"a negative puzzle count", "ZEVK_FactOfTheDay", "NUMBEROFPUZZLES\t-1\n", "-1"},
        {"a themed daily off its map", "ZEVK_DTC", "XPOS\t50\n", "50"},
        {"a climber clue off its grid", "ZEVK_CrosswordClimber", "CLUE\t0\t4\tANT\tInsect\n",
         "cell 2: 0 is outside"},
        {"a configuration value", "config_B", "CostPerReveal\t-5\n", "-5"},
        {"a shop pack", "ZEVK_Exchange_B", "#\tBuy_Coins\tTIER1\tGBP\tcoins\t-500\t0\ta\tb\n", "-500"},
    };
}

// A container that must be refused, with the name shown when its case fails.
struct BadBundle {
    const char* name;
    std::string container;
    // A part of the error that refuses it; none where the container cannot be read.
    const char* why = nullptr;
};

// BadBundles stands outside the fixture, where the protected DataTest::Repeat cannot be called.
std::string Lines(const std::string& line, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

// Bundles of version 13 that fail their checks, whether they arrive or wait in the cache.
std::vector<BadBundle> BadBundles() {
    std::string tampered = Bundle(13, "new");
    // The replacement has the same length, so the container still splits correctly and only the
    // checksum disagrees.
    tampered.replace(tampered.find("new"), 3, "bad");
    // The config entry beside the bad one is sound, so a test can see that one bad entry refuses
    // the whole bundle.
    const auto with = [](const char* entry, const std::string& text) {
        return Bundle(13, Entries{{"config", "new"}, {entry, text}});
    };
    // CODES and REVEAL have their full 100 lines, which leaves the 99 of PUZZLE as the one
    // shortfall.
    const std::string cryptograms =
        Lines("PUZZLE\tA B", 99) + Lines("CODES\tA01", 100) + Lines("REVEAL\tA", 100);
    std::vector<BadBundle> bad = {
        {"wrong checksum", tampered},
        {"a text missing", with("ZEVK_Text", "yesMess\tYes\n"), "has no text for nomess"},
        {"all A", with("ZEVK_Text", std::string(1000, 'A')), "has no text for"},
        {"an empty puzzle file", with("ZEVK_Cryptograms", "\n"), "ZEVK_Cryptograms: 0 lines of PUZZLE"},
        {"a puzzle short", with("ZEVK_Cryptograms7", cryptograms),
         "99 lines of PUZZLE where the game needs 100"},
        {"a text over the bound", with("ZEVK_Text", "yesMess\tYes\nnoMess\t" + std::string(1025, 'N')),
         "ZEVK_Text: line 2 cell 2: a value of 1025 bytes is longer than 1024"},
    };
    for (const auto& [name, entry, text, value] : NumbersOutOfRange())
        bad.push_back({name, with(entry, text), value});
    return bad;
}

TEST_F(BundleDownload, ANewerBundleThatFailsItsChecksLeavesTheRunOnTheShippedFiles) {
    // Unlike after a failed request, this good cache must be neither used nor overwritten.
    engine::ReplaceFile(CachePath(), Bundle(12, "cached"));
    for (const auto& [name, container, why] : BadBundles()) {
        SCOPED_TRACE(name);
        PublishContainer(13, container);
        Launch();
        const std::vector<std::string> errors = TakeErrors();
        if (why) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(why)));
        }
        EXPECT_EQ(Data::GetText("config"), "shipped");
        EXPECT_EQ(Data::GetVersion(), std::nullopt);
        EXPECT_EQ(FileText(CachePath()), Bundle(12, "cached"));
    }
    // The names differ in case and order from the shipped ones and still count as present. The
    // version is again the 13 refused above, so a refusal does not bar a later bundle of the same
    // number.
    PublishContainer(13, Bundle(13, Entries{{"config", "new"}, {"ZEVK_Text", "NOMESS\tNo!\nyesMess\tYes!"}}));
    Launch();
    EXPECT_EQ(Data::GetText("config"), "new");
}

TEST_F(BundleDownload, ACacheThatFailsItsChecksCountsAsNone) {
    auto caches = BadBundles();
    caches.push_back({"damaged container", Bundle(20, "cached") + "0"});
    for (const auto& [name, cached, why] : caches) {
        SCOPED_TRACE(name);
        engine::ReplaceFile(CachePath(), cached);
        // Version 2 is older than the caches' 13 and 20, so a version taken from a bad cache must
        // not hold the download back.
        Publish(2, "fresh");
        Launch();
        // Drops the refusals, which vary from case to case.
        TakeErrors();
        EXPECT_EQ(Data::GetText("config"), "fresh");
    }
}

// Anything outside the game may have damaged the cache, so its refusal is a warning that names it, not an
// error.
TEST_F(BundleDownload, ADamagedCacheIsWarnedOfAndTheDownloadServes) {
    const std::pair<const char*, std::string> damaged[] = {
        {"junk", "junkjunk"},
        {"empty", ""},
        {"cut short", Bundle(20, "cached").substr(0, 6)},
        {"a wrong checksum", Bundle(20, "cached") + "0"},
    };
    for (const auto& [name, cached] : damaged) {
        SCOPED_TRACE(name);
        // Clears the warnings of earlier cases, so that exactly one can be asked for below.
        TakeWarnings();
        engine::ReplaceFile(CachePath(), cached);
        Publish(2, "fresh");
        Launch();
        EXPECT_EQ(TakeErrors(), std::vector<std::string>());
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], testing::StartsWith("The cached words is not used: "));
        EXPECT_EQ(Data::GetText("config"), "fresh");
    }
}

TEST_F(BundleDownload, ABundleWithAConfigurationValueOutOfItsRangeIsRefusedWhole) {
    // GiftCoins is valid in every bundle below, so it tells whether the bundle was taken: 250 if
    // it was, 200 if the shipped file still holds.
    Ship("config", "CostPerReveal\t15\nInitialCoins\t300\nGiftCoins\t200\n");
    const std::pair<const char*, int> cases[] = {
        {"CostPerReveal\t-100000\nGiftCoins\t250\n", 200},
        {"CostPerReveal\tabc\nGiftCoins\t250\n", 200},
        {"InitialCoins\t4294967296\nGiftCoins\t250\n", 200},
        {"CostPerReveal\t20\nInitialCoins\t300\nUnranged\t-4\nGiftCoins\t250\n", 250},
    };
    for (int version = 13; const auto& [config, giftCoins] : cases) {
        SCOPED_TRACE(config);
        Publish(version++, config);
        Launch();
        EXPECT_EQ(TakeErrors().size(), giftCoins == 200 ? 1u : 0u);
        // The configuration is parsed from whichever text is now in use, so it must be loaded
        // again after each launch.
        LoadConfiguration("config");
        EXPECT_EQ(ConfigHandler::GetInt("GiftCoins"), giftCoins);
        EXPECT_EQ(ConfigHandler::GetInt("CostPerReveal"), giftCoins == 200 ? 15 : 20);
    }
}

TEST_F(BundleDownload, NumbersWithinTheirRangesAndFilesOfOtherNamesPass) {
    // The puzzle files' numbers at the ends of their ranges are in the bundle checks' tests, in full files.
    PublishContainer(13, Bundle(13, Entries{{"config", "CostPerReveal\t0\nUnranged\t-4\n"},
                                            {"ZEVK_Raruriz8", "TOKENCOST\t-1\n"}}));
    Launch();
    // A refused bundle would leave no version at all. The cost of -1 passes because ZEVK_Raruriz8
    // is not among the names that are checked.
    EXPECT_EQ(Data::GetVersion(), "13");
}

TEST_F(BundleDownload, ATimeOutThatNeverEndsIsRefused) {
    for (const char* setting : {"versionTimeOutSeconds", "dataTimeOutSeconds"}) {
        // 1e39 is a finite number in the settings but too large for a float.
        for (const char* seconds : {"0", "-1", "1e39"}) {
            SCOPED_TRACE(fmt::format("{} {}", setting, seconds));
            // The settings refuse what cannot be a wait at all, and the download a wait of no time.
            EXPECT_THAT(
                [&] {
                    // Either the override or the constructor may throw, so both stand inside the
                    // expectation.
                    engine::settings::Override(fmt::format(R"({{"data": {{"{}": {}}}}})", setting, seconds));
                    DataDownload download;
                },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(setting)));
            // Puts a valid wait back, so that the next setting is tested alone and the last object
            // can be built.
            engine::settings::Override(fmt::format(R"({{"data": {{"{}": 0.5}}}})", setting));
        }
    }
    EXPECT_EQ(DataDownload().dataTimeOutSeconds, 0.5f);
}

TEST_F(BundleDownload, ABundleThatCannotBeCachedIsStillUsed) {
    struct : ProgressServices {
        void ReportException(const std::string&) override { ++reports; }
        int reports = 0;
    } services;
    PlayerProgress::SetServices(&services);
    // A folder with something in it stands where the cache file belongs, so the write must fail.
    std::filesystem::create_directories(CachePath() + "/in the way");
    Publish(13, "new");
    Launch();
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(services.reports, 1);
    // The services live on this test's stack and must be unregistered before it ends. The checks
    // above are EXPECTs, which let a failing run reach this line.
    PlayerProgress::SetServices(nullptr);
}

}  // namespace

#include "data/data_download.h"

#include <filesystem>

#include "data/data_test.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "harness/loopback_server.h"
#include "progress/services.h"

namespace {

constexpr const char* versionPath = "/data/android/words/live/dv.txt";
constexpr const char* bundlePath = "/data/android/words/live/words.txt";

std::string Bundle(int version, const std::string& config) {
    return fmt::format("{1}{0}1{0}config{0}{2}{0}{3}", TextWad::DefaultSeparator, version, config,
                       TextWad::DefaultChecksumFunc(config));
}

class BundleDownload : public DataTest {
protected:
    BundleDownload() {
        Ship("config", "shipped");
        Ship("ZEVK_Quests", "shipped quests");
        UseAddress(" " + server.Url() + " ");
    }

    static void UseAddress(const std::string& address) {
        engine::settings::Override(fmt::format(R"({{"data": {{"liveBucketUrl": "{}"}}}})", address));
    }

    void Publish(int version, const std::string& config) {
        server.Serve(versionPath, std::to_string(version) + "\n");
        server.Serve(bundlePath, Bundle(version, config));
    }

    // One start of the game, up to the end of its download.
    void Launch() {
        if (DataDownload::instance) DataDownload::instance->node().Destroy();
        Step();
        auto& download = engine::Node::Create("download").Add<DataDownload>();
        download.dataTimeOutSeconds = download.versionTimeOutSeconds = 2;
        download.BeginDownload(true);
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
    download.BeginDownload(true);
    EXPECT_TRUE(download.completed());
    EXPECT_EQ(Data::GetText("config"), "shipped");
    EXPECT_EQ(Data::GetText("Config"), std::nullopt);
}

TEST_F(BundleDownload, ANewerBundleOverridesOnlyTheFilesItHolds) {
    Publish(13, "new");
    Launch();
    EXPECT_EQ(Data::GetVersion(), "13");
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(Data::GetText("ZEVK_Quests"), "shipped quests");

    Data::useLocalTextFiles = true;
    EXPECT_EQ(Data::GetText("config"), "shipped");
}

TEST_F(BundleDownload, TheCacheSparesTheNextDownloadAndServesOffline) {
    Publish(13, "new");
    Launch();
    Launch();
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(Data::GetText("config"), "new");

    UseAddress("http://127.0.0.1:1");
    Launch();
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(DataDownload::instance->GetVersionAsLong(), 13);
}

TEST_F(BundleDownload, EveryFailureFallsBackOnTheCacheAndLeavesItAlone) {
    std::string tampered = Bundle(13, "new");
    tampered.replace(tampered.find("new"), 3, "bad");
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"wrong checksum", [&] { server.Serve(bundlePath, tampered); }},
        {"empty bundle", [&] { server.Serve(bundlePath, ""); }},
        {"server error", [&] { server.Serve(bundlePath, Bundle(13, "new"), 500); }},
        {"wordy version", [&] { server.Serve(versionPath, "thirteen"); }},
        {"stalled bundle", [&] { server.Stall(bundlePath); }},
        {"stalled version", [&] { server.Stall(versionPath); }},
    };
    engine::ReplaceFile(CachePath(), Bundle(12, "cached"));
    for (const auto& [name, sabotage] : failures) {
        SCOPED_TRACE(name);
        Publish(13, "new");
        sabotage();
        Launch();
        EXPECT_EQ(Data::GetText("config"), "cached");
        EXPECT_EQ(engine::ReadFile(CachePath()), Bundle(12, "cached"));
    }
}

TEST_F(BundleDownload, ADamagedCacheCountsAsNone) {
    engine::ReplaceFile(CachePath(), Bundle(20, "cached") + "0");
    Publish(13, "new");
    Launch();
    TakeErrors();
    EXPECT_EQ(Data::GetText("config"), "new");
}

TEST_F(BundleDownload, ABundleThatCannotBeCachedIsStillUsed) {
    struct : ProgressServices {
        void ReportException(const std::string&) override { ++reports; }
        int reports = 0;
    } services;
    PlayerProgress::SetServices(&services);
    std::filesystem::create_directories(CachePath() + "/in the way");
    Publish(13, "new");
    Launch();
    EXPECT_EQ(Data::GetText("config"), "new");
    EXPECT_EQ(services.reports, 1);
    PlayerProgress::SetServices(nullptr);
}

}  // namespace

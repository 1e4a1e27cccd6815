/*
 * Runs downloads against a server on this machine and records how each one ends. Download takes
 * one request at a time and answers through a callback, while the DownloadHelper routines pass on
 * a body or nothing. The tests step the engine until the expected number of results has come, then
 * compare the results, the server's requests and the logged warnings or errors. The last test
 * covers the unscaled wait, which uses the same surrogate for its routines.
 */
#include "support/download.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "harness/engine_test.h"
#include "harness/loopback_server.h"
#include "support/coroutines.h"

namespace {

using Results = std::vector<std::string>;

class DownloadTest : public EngineTest {
protected:
    DownloadTest() {
        // The three bytes before hello are the UTF-8 byte order mark, which the text helper
        // removes and the bytes helper keeps.
        server.Serve("/text", "\xEF\xBB\xBFhello");
        server.Stall("/stall");
    }

    void Begin(const std::string& path, float timeout = 0, std::function<void()> then = {}) {
        // The path doubles as the context, so each result names its download: "/text ok 200", or
        // "/stall failed none" when the callback gets no request. The result is stored before then
        // runs, so it is kept even if then throws.
        Download::BeginDownload(server.Url(path), engine::Outside::Answer, timeout, path,
                                [this, then](bool ok, engine::WebRequest* request, const std::any& context) {
                                    results.push_back(std::any_cast<std::string>(context) +
                                                      (ok ? " ok " : " failed ") +
                                                      (request ? std::to_string(request->status()) : "none"));
                                    if (then) then();
                                });
    }

    bool WaitForResults(size_t count) {
        return StepUntil([&] { return results.size() >= count; });
    }

    LoopbackServer server;
    Results results;
};

TEST_F(DownloadTest, RunsOneAtATimeAndSurvivesASceneLoad) {
    // /second is turned down because /text is still running, and so is /from-callback, since a
    // download that succeeded counts as running until its callback returns. Neither reaches the
    // server or gives a result, which leaves two requests in all.
    Begin("/text", 0, [this] { Begin("/from-callback"); });
    Begin("/second");
    engine::scenes::Register("Next", [] {});
    engine::scenes::Load("Next");
    ASSERT_TRUE(WaitForResults(1));
    Begin("/missing");
    ASSERT_TRUE(WaitForResults(2));
    Step();

    EXPECT_EQ(results, (Results{"/text ok 200", "/missing failed 404"}));
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(engine::scenes::Find<Surrogate>(), nullptr);
}

TEST_F(DownloadTest, TimesOutInRealTimeAndMayBeRetriedFromTheCallback) {
    engine::SetTimeScale(0);
    Begin("/stall", 10, [this] { Begin("/text"); });
    // With the time scale at 0 the time-out must count unscaled time: 9.9 seconds is still short
    // of 10, and 0.2 more makes 10.1. Unlike after a success, the callback of a time-out may begin
    // the next download at once.
    runtime->Step(9.9f);
    EXPECT_TRUE(results.empty());
    runtime->Step(0.2f);
    EXPECT_EQ(results, Results{"/stall failed none"});
    ASSERT_TRUE(WaitForResults(2));
    EXPECT_EQ(results[1], "/text ok 200");
}

TEST_F(DownloadTest, ABodyThatCannotBeTakenInIsAFailure) {
    // 129 << 20 is 129 MiB, far over the bound for an Answer. The check leaves the status open and
    // asks just for a failure, with a larger allowance of steps for so big a body.
    server.Serve("/huge", std::string(129 << 20, 'x'));
    Begin("/huge");
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 3600));
    EXPECT_TRUE(results[0].starts_with("/huge failed")) << results[0];
}

TEST_F(DownloadTest, AThrowingCallbackDoesNotBlockLaterDownloads) {
    Begin("/text", 0, [] { throw std::runtime_error("broken"); });
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(TakeErrors().size(), 1u);
    Begin("/text");
    EXPECT_TRUE(WaitForResults(2));
}

// A download given a time-out of its own may take longer than the network's limit for any request.
TEST_F(DownloadTest, ItsOwnTimeOutOutlastsTheNetworksLimit) {
    // The answer has to take longer than this one second, or the test would pass even with the
    // limit still applied.
    engine::settings::Override(R"({"network": {"totalTimeOutSeconds": 1.0}})");
    server.Trickle("/slow", "slow", std::chrono::milliseconds(400));
    Begin("/slow", 30);
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(results, Results{"/slow ok 200"});
}

TEST_F(DownloadTest, HelpersPassTheBodyOrNone) {
    const auto keep = [this](std::optional<std::string> body) { results.push_back(body.value_or("none")); };
    Coroutines::surrogate().StartRoutine(
        DownloadHelper::DownloadText(server.Url("/text"), engine::Outside::Answer, keep));
    ASSERT_TRUE(WaitForResults(1));
    Coroutines::surrogate().StartRoutine(
        DownloadHelper::DownloadBytes(server.Url("/text"), engine::Outside::Answer, keep));
    ASSERT_TRUE(WaitForResults(2));
    Coroutines::surrogate().StartRoutine(
        DownloadHelper::DownloadText(server.Url("/missing"), engine::Outside::Answer, keep));
    ASSERT_TRUE(WaitForResults(3));
    EXPECT_EQ(results, (Results{"hello", "\xEF\xBB\xBFhello", "none"}));
}

// The network and the servers fail now and then: that is warned of, by address, and is no error of the game.
TEST_F(DownloadTest, AFailedDownloadIsAWarning) {
    // The helper is given no time-out here, so this limit is what ends the /stall case.
    engine::settings::Override(R"({"network": {"totalTimeOutSeconds": 1.0}})");
    server.Serve("/broken", "", 500);
    server.Serve("/over", std::string(engine::BoundOf(engine::Outside::Answer).bytes + 1, 'x'));
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closedPort = LoopbackServer().Url("/");
    const std::pair<std::string, std::string> cases[] = {
        {closedPort, "Couldn't connect"},
        {server.Url("/missing"), "HTTP status 404"},
        {server.Url("/broken"), "HTTP status 500"},
        {server.Url("/stall"), "Timeout"},
        {server.Url("/over"), "over the 65536 bytes"},
    };
    for (const auto& [url, failure] : cases) {
        SCOPED_TRACE(url);
        TakeWarnings();
        // The outer optional tells whether the callback has run, the inner one whether it was
        // given a body. A single optional could not tell a failure from an answer still to come.
        std::optional<std::optional<std::string>> passed;
        Coroutines::surrogate().StartRoutine(DownloadHelper::DownloadBytes(
            url, engine::Outside::Answer,
            [&](std::optional<std::string> body) { passed = std::move(body); }));
        ASSERT_TRUE(StepUntil([&] { return passed.has_value(); }));
        EXPECT_EQ(*passed, std::nullopt);
        EXPECT_THAT(TakeWarnings(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("Cannot download " + url),
                                                        testing::HasSubstr(failure))));
        EXPECT_EQ(TakeErrors(), Results());
    }
}

TEST_F(DownloadTest, TheUnscaledWaitIgnoresPausesAndSceneLoads) {
    int calls = 0;
    // A wait of 0 runs its action inside StartRoutine, before any step.
    Coroutines::surrogate().StartRoutine(Coroutines::WaitForSecondsUnscaledThenDoAction(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);

    Coroutines::surrogate().StartRoutine(Coroutines::WaitForSecondsUnscaledThenDoAction(1, [&] { ++calls; }));
    engine::SetTimeScale(0);
    engine::scenes::Register("Next", [] {});
    engine::scenes::Load("Next");
    // The one-second wait must still be pending after 55 steps and be over after 65, although the
    // time scale is 0 and the scene it began in has been replaced.
    Step(55);
    EXPECT_EQ(calls, 1);
    Step(10);
    EXPECT_EQ(calls, 2);
}

}  // namespace

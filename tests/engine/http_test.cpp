#include "engine/http.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/settings.h"
#include "harness/engine_test.h"
#include "harness/loopback_server.h"

using namespace engine;
using Result = WebRequest::Result;

namespace {

struct Http : EngineTest {
    Result Await(const WebRequest& request) {
        EXPECT_FALSE(request.isDone());
        StepUntil([&] { return request.isDone(); }, 120);
        return request.result();
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(Http, GetsAndPuts) {
    server.Serve("/file", std::string("a\0b", 3));
    const WebRequest get(server.Url("/file"));
    EXPECT_EQ(Await(get), Result::Success);
    EXPECT_EQ(get.body(), std::string("a\0b", 3));

    EXPECT_EQ(Await(WebRequest(server.Url("/file?x=1"), {.method = "PUT", .body = "up"})), Result::Success);
    const LoopbackServer::Request put = server.requests().back();
    EXPECT_EQ(put.method + " " + put.target + " " + put.body, "PUT /file?x=1 up");
}

TEST_F(Http, TellsAnErrorStatusFromNoConnection) {
    const WebRequest missing(server.Url("/missing"));
    EXPECT_EQ(Await(missing), Result::ProtocolError);
    EXPECT_EQ(missing.status(), 404);

    const std::string closedPort = LoopbackServer().Url("/");
    for (const std::string& url : {closedPort, std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_EQ(Await(WebRequest(url)), Result::ConnectionError) << url;
    }
}

TEST_F(Http, AStalledRequestTimesOutOrCanBeAborted) {
    server.Stall("/slow");
    WebRequest endless(server.Url("/slow"));
    EXPECT_EQ(Await(WebRequest(server.Url("/slow"), {.timeoutSeconds = 0.2f})), Result::ConnectionError);
    EXPECT_FALSE(endless.isDone());
    endless.Abort();
    EXPECT_EQ(endless.result(), Result::ConnectionError);
}

TEST_F(Http, AnAnswerIsRefusedAsSoonAsItPassesTheBoundOfItsKind) {
    const std::size_t bound = BoundOf(Outside::Gift).bytes;
    server.Serve("/full", std::string(bound, 'x'));
    server.Serve("/over", std::string(bound + 1, 'x'));
    server.Serve("/huge", std::string(100 * bound, 'x'));
    EXPECT_EQ(Await(WebRequest(server.Url("/full"), {.kind = Outside::Gift})), Result::Success);
    for (const char* path : {"/over", "/huge"}) {
        const WebRequest over(server.Url(path), {.kind = Outside::Gift});
        EXPECT_EQ(Await(over), Result::DataProcessingError) << path;
        EXPECT_THAT(over.error(), testing::HasSubstr("over the 16384 bytes that a gift file may have"));
        EXPECT_EQ(over.body(), "");
    }
    EXPECT_EQ(Await(WebRequest(server.Url("/over"))), Result::Success)
        << "a network answer has a larger bound";
}

// With no time-out of its own, a request to a server that never answers still ends, whether it is carried
// with the others or, being of a kind that may be large, on a worker.
TEST_F(Http, EveryRequestEndsWhenItsServerStalls) {
    settings::Override(R"({"network": {"stallTimeOutSeconds": 1.0}})");
    server.Stall("/slow");
    for (const Outside kind : {Outside::Answer, Outside::Bundle}) {
        const WebRequest stalled(server.Url("/slow"), {.kind = kind});
        EXPECT_EQ(Await(stalled), Result::ConnectionError);
        EXPECT_THAT(stalled.error(), testing::HasSubstr("Timeout"));
    }
}

// A server that sends a byte now and then never stalls, yet a request to it still ends at the total limit,
// on a worker or not, unless it has a limit of its own.
TEST_F(Http, EveryRequestEndsWhenItsServerTrickles) {
    settings::Override(R"({"network": {"stallTimeOutSeconds": 10.0, "totalTimeOutSeconds": 1.0}})");
    server.Trickle("/endless", std::string(1000, 't'), std::chrono::milliseconds(100));
    for (const Outside kind : {Outside::Answer, Outside::Bundle}) {
        const WebRequest trickling(server.Url("/endless"), {.kind = kind});
        EXPECT_EQ(Await(trickling), Result::ConnectionError);
        EXPECT_THAT(trickling.error(), testing::HasSubstr("Timeout"));
    }

    server.Trickle("/slow", "slow", std::chrono::milliseconds(400));
    const WebRequest patient(server.Url("/slow"), {.timeoutSeconds = 30});
    EXPECT_EQ(Await(patient), Result::Success) << patient.error();
    EXPECT_EQ(patient.body(), "slow");
}

// A kind of answer that may be over a megabyte arrives on a worker: whole, refused past its bound, and ended
// at once when it is given up, or when the runtime ends, without waiting for the server.
TEST_F(Http, ALargeAnswerArrivesOnAWorkerAndCanBeGivenUp) {
    const std::size_t bound = BoundOf(Outside::Bundle).bytes;
    const std::string large(3 * MiB, 'b');
    server.Serve("/large", large);
    server.Serve("/over", std::string(bound + 1, 'o'));
    server.Stall("/slow");

    const WebRequest request(server.Url("/large"), {.kind = Outside::Bundle});
    EXPECT_EQ(Await(request), Result::Success);
    EXPECT_TRUE(request.body() == large);
    EXPECT_EQ(request.progress(), 1);
    const WebRequest over(server.Url("/over"), {.kind = Outside::Bundle});
    EXPECT_EQ(Await(over), Result::DataProcessingError);
    EXPECT_THAT(over.error(), testing::HasSubstr("that a data bundle may have"));

    const auto start = std::chrono::steady_clock::now();
    WebRequest given(server.Url("/slow"), {.kind = Outside::Bundle});
    auto ended = std::make_unique<WebRequest>(server.Url("/slow"), WebOptions{.kind = Outside::Bundle});
    Step(3);
    const auto giving = std::chrono::steady_clock::now();
    given.Abort();
    EXPECT_EQ(given.result(), Result::ConnectionError);
    // The frame does not wait for the worker, which curl tells to stop only once a second when nothing comes.
    EXPECT_LT(std::chrono::steady_clock::now() - giving, std::chrono::milliseconds(500));
    Restart();
    EXPECT_EQ(ended->error(), "Request aborted");
    ended.reset();
    // Well under the 30 s after which the stalled server would have ended them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// A limit too long to mean anything is held to a day, not converted past what curl can take.
TEST_F(Http, AnEndlessLimitIsHeldToADay) {
    settings::Override(R"({"network": {"stallTimeOutSeconds": 1e30, "connectTimeOutSeconds": 1e30}})");
    server.Serve("/file", "answer");
    WebOptions options;
    options.timeoutSeconds = 1e30f;
    const WebRequest request(server.Url("/file"), options);
    EXPECT_EQ(Await(request), Result::Success);
    EXPECT_EQ(request.body(), "answer");
}

// Requests go through the proxy that the environment names, except to the hosts that no_proxy names.
TEST_F(Http, TheUsersProxySettingsAreFollowed) {
    const std::string host = "http://brimvast.invalid/page";
    setenv("http_proxy", server.Url().c_str(), 1);
    EXPECT_EQ(Await(WebRequest(host)), Result::ProtocolError);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().target, host);

    setenv("no_proxy", "127.0.0.1,brimvast.invalid", 1);
    EXPECT_EQ(Await(WebRequest(host)), Result::ConnectionError);
    unsetenv("http_proxy");
    setenv("no_proxy", "127.0.0.1", 1);
}

// The network ends with the runtime: a request still under way then has failed, touches no freed handle when
// it is destroyed later, and the next runtime's requests are answered.
TEST_F(Http, ARequestUnderWayWhenTheRuntimeEndsFailsAndOutlivesIt) {
    server.Stall("/slow");
    server.Serve("/file", "answer");
    auto stalled = std::make_unique<WebRequest>(server.Url("/slow"));
    Step(3);
    Restart();
    EXPECT_EQ(stalled->result(), Result::ConnectionError);
    EXPECT_EQ(stalled->error(), "Request aborted");

    const WebRequest next(server.Url("/file"));
    EXPECT_EQ(Await(next), Result::Success);
    EXPECT_EQ(next.body(), "answer");
    runtime.reset();
    stalled.reset();
}

#include "engine/http.h"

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

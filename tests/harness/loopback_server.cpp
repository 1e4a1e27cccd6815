/*
 * Runs an HTTP server on a free loopback port, in a thread of its own, and answers from a table
 * that the test fills. A request is recorded and looked up, then answered whole, streamed in large
 * pieces, trickled by the byte or held. One mutex guards the table, the recorded requests and the
 * stop flag, since handlers run beside the test's thread. Destruction raises the flag and wakes
 * the held handlers before it joins the thread.
 */
#include "harness/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

// Bodies of this size or more are streamed, and it is also the most that one write passes on.
constexpr std::size_t kLargeAnswer = 1 << 20;

}  // namespace

struct LoopbackServer::State {
    struct Answer {
        // Shared, so that a large answer is not copied for each request.
        std::shared_ptr<const std::string> body = std::make_shared<const std::string>();
        int status = 404;
        bool stalls = false;
        std::chrono::milliseconds trickle{0};
    };

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

    // The caller holds the lock. An exact path wins; otherwise the first matching pattern in the
    // map's order does, not the longest: with "/a*" and "/ab*", "/abc" gets "/a*", because '*'
    // sorts before 'b'.
    Answer Find(const std::string& path) {
        if (answers.contains(path)) return answers[path];
        for (const auto& [pattern, answer] : answers) {
            if (pattern.ends_with('*') && path.starts_with(pattern.substr(0, pattern.size() - 1)))
                return answer;
        }
        return {};
    }

    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock held(lock);
        requests.push_back({request.method, request.target, request.body});
        // A copy, which shares the body: the test may replace the table's entry while this answer
        // is still waiting or being sent.
        const Answer answer = Find(request.path);
        // Waiting gives up the lock, so that other requests, and the destructor, can go on
        // meanwhile.
        if (answer.stalls) stopping.wait(held, [this] { return stopped; });
        response.status = answer.status;
        response.set_header("Connection", "close");
        if (answer.trickle.count() > 0) return Trickle(answer, response);
        if (answer.body->size() < kLargeAnswer)
            return response.set_content(*answer.body, "application/octet-stream");
        // Sent from the one copy, as a server that streams from memory would.
        response.set_content_provider(
            answer.body->size(), "application/octet-stream",
            [body = answer.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // The library asks again from the new offset until all is sent: a body of 2.5 MiB
                // takes three writes.
                return sink.write(body->data() + offset, std::min(length, kLargeAnswer));
            });
    }

    // The length is announced, so that the client waits for every byte; the server's end cuts it short.
    void Trickle(const Answer& answer, httplib::Response& response) {
        response.set_content_provider(answer.body->size(), "application/octet-stream",
                                      [this, body = answer.body, interval = answer.trickle](
                                          std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // This runs after Respond has returned and let go of the
                                          // lock, so taking it here does not deadlock.
                                          std::unique_lock held(lock);
                                          if (stopping.wait_for(held, interval, [this] { return stopped; }))
                                              return false;
                                          // Released before the write, so that a slow client does
                                          // not hold up other requests.
                                          held.unlock();
                                          return sink.write(body->data() + offset, 1);
                                      });
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy that the machine names must not stand between the tests and this server.
    const char* bypassed = std::getenv("no_proxy");
    if (!bypassed || !std::string_view(bypassed).starts_with("127.0.0.1"))
        setenv("no_proxy",
               ("127.0.0.1" + std::string(bypassed ? "," : "") + (bypassed ? bypassed : "")).c_str(), 1);
    const auto respond = [this](const auto& request, auto& response) { state_->Respond(request, response); };
    state_->server.Get(".*", respond).Put(".*", respond).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    // The port is already bound, so Url is right from the start. The wait below lets the
    // destructor's stop() find a running server.
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard held(state_->lock);
        // Set under the lock, so that a handler which has just tested the flag and is about to
        // sleep cannot miss the wake-up.
        state_->stopped = true;
    }
    // The server's thread ends after its handlers do, so a handler left waiting would block the
    // join for good.
    state_->stopping.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    const std::lock_guard held(state_->lock);
    // The members not given here return to their defaults, so this also ends an earlier Stall or
    // Trickle of the same path.
    state_->answers[path] = {std::make_shared<const std::string>(std::move(body)), status};
}

void LoopbackServer::Trickle(const std::string& path, std::string body, std::chrono::milliseconds interval) {
    const std::lock_guard held(state_->lock);
    state_->answers[path] = {
        .body = std::make_shared<const std::string>(std::move(body)), .status = 200, .trickle = interval};
}

void LoopbackServer::Stall(const std::string& path) {
    const std::lock_guard held(state_->lock);
    state_->answers[path] = {.stalls = true};
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard held(state_->lock);
    return state_->requests;
}

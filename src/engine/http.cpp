#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"

namespace engine {

namespace {

// What curl writes into as an answer arrives. An answer that may be large is received on a worker of its
// own, at the network's pace rather than the frames', and the worker shares this with the request: the frame
// thread reads the body only once the worker is done, and learns of the progress through the two counts. A
// request given up under way goes at once, and its worker ends on its own soon after.
struct Reception {
    CURL* easy = nullptr;
    std::size_t bound = 0;
    std::string body;
    std::atomic<bool> aborting = false;
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> announced = 0;
};

}  // namespace

struct WebRequest::Transfer {
    std::string url;
    WebOptions options;
    Result result = Result::InProgress;
    int status = 0;
    std::string body;
    std::string error;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<Reception> reception;
    // Not an engine::Background, since a frame never waits for the network, even in a repeatable run.
    std::future<CURLcode> receiving;
    bool onWorker = false;
};

namespace {

using Transfer = WebRequest::Transfer;
using Result = WebRequest::Result;

// Limits below a second would fail on any ordinary network, and curl counts a stall in whole seconds.
constexpr float kShortestLimitSeconds = 1;
// A limit longer than a day is no limit that anyone means, and a much larger one would not fit a long of
// milliseconds.
constexpr float kLongestLimitSeconds = 24 * 60 * 60;
constexpr float kConnectSecondsFallback = 15;
constexpr float kStallSecondsFallback = 30;
constexpr float kTotalSecondsFallback = 120;
// An answer that may be over a megabyte is received on a worker, in large pieces: polled once a frame, a
// 16 MiB bundle would take a dozen frames however fast it arrived, since the socket holds little more than a
// megabyte between two frames.
constexpr std::size_t kLargeAnswer = 1 * MiB;
constexpr long kLargePieceBytes = 64 * KiB;
// A poll goes on taking what has arrived for this long at most, so that a fast network is not held to
// the pace of the frames, and a frame is not held by the network.
constexpr auto kPollBudget = std::chrono::milliseconds(3);

std::map<std::string, SchemeHandler> schemes;
// Requests that are answered without the network, at the next poll.
std::vector<Transfer*> waiting;
// Those on the network, which the multi handle of the live WebSession carries.
std::vector<Transfer*> sending;
CURLM* multi = nullptr;
bool sessionLive = false;
// Workers of requests given up under way, until they end.
struct Abandoned {
    std::shared_ptr<Reception> reception;
    std::future<CURLcode> receiving;
};
std::vector<Abandoned> abandoned;
// The last failure of the multi handle, logged once until it clears.
CURLMcode failing = CURLM_OK;

void Report(CURLMcode code, std::string_view what) {
    if (code != CURLM_OK && code != failing)
        LogError("The network cannot {}: {}", what, curl_multi_strerror(code));
    failing = code;
}

std::string OverBound(const Transfer& transfer) {
    const OutsideBound& bound = BoundOf(transfer.options.kind);
    return fmt::format("The answer from {} is over the {} bytes that a {} may have", transfer.url,
                       bound.bytes, bound.name);
}

// Refuses the answer as soon as it passes its bound; the body is sized once from the length announced.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Reception& reception = *static_cast<Reception*>(target);
    if (count > reception.bound - reception.body.size()) return 0;
    if (reception.body.empty()) {
        curl_off_t announced = 0;
        curl_easy_getinfo(reception.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0)
            reception.body.reserve(std::min(static_cast<std::size_t>(announced), reception.bound));
        reception.announced = announced;
    }
    reception.body.append(bytes, count);
    reception.received = static_cast<std::int64_t>(reception.body.size());
    return count;
}

// On the worker: ends the transfer once the frame thread gives it up.
int StopWhenAborted(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Reception*>(target)->aborting ? 1 : 0;
}

void LetGo(CURL* easy, curl_slist* headers) {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

// Seconds as curl's milliseconds, held to a day; zero, a negative number or NaN mean no limit.
long Milliseconds(float seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<long>(std::min(seconds, kLongestLimitSeconds) * 1000);
}

long LimitMilliseconds(const char* setting, float fallback) {
    const float seconds = settings::Float(setting, fallback);
    return Milliseconds(seconds >= kShortestLimitSeconds ? seconds : kShortestLimitSeconds);
}

void Finish(Transfer& transfer, Result result, std::string error = {});

void Send(Transfer& transfer) {
    CURL* easy = transfer.easy = curl_easy_init();
    if (!easy) return waiting.push_back(&transfer);
    transfer.reception = std::make_shared<Reception>();
    transfer.reception->easy = easy;
    transfer.reception->bound = BoundOf(transfer.options.kind).bytes;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A server that trickles a byte now and then never stalls, so every request has a whole limit too.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     transfer.options.timeoutSeconds > 0
                         ? Milliseconds(transfer.options.timeoutSeconds)
                         : LimitMilliseconds("network.totalTimeOutSeconds", kTotalSecondsFallback));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     LimitMilliseconds("network.connectTimeOutSeconds", kConnectSecondsFallback));
    // A transfer that moves less than a byte a second for the whole stall limit has stalled.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     (LimitMilliseconds("network.stallTimeOutSeconds", kStallSecondsFallback) + 999) / 1000);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(BoundOf(transfer.options.kind).bytes));
    // Only an answer to a GET, whose request holds nothing that the worker would need.
    const bool large =
        BoundOf(transfer.options.kind).bytes > kLargeAnswer && transfer.options.method == "GET";
    if (large) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kLargePieceBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.reception.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (const WebOptions& options = transfer.options; options.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, options.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body.data());
        const std::string type =
            options.contentType.empty() ? "application/octet-stream" : options.contentType;
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + type).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }
    sending.push_back(&transfer);
    if (large) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, StopWhenAborted);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.reception.get());
        transfer.onWorker = true;
        try {
            transfer.receiving = std::async(std::launch::async, [easy, reception = transfer.reception] {
                return curl_easy_perform(easy);
            });
        } catch (const std::system_error& failure) {
            Finish(transfer, Result::ConnectionError, failure.what());
        }
        return;
    }
    if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK)
        Finish(transfer, Result::ConnectionError, curl_multi_strerror(code));
}

void Finish(Transfer& transfer, Result result, std::string error) {
    transfer.result = result;
    transfer.error = std::move(error);
    std::erase(waiting, &transfer);
    if (!transfer.easy) return;
    std::erase(sending, &transfer);
    if (transfer.receiving.valid()) {
        // Given up under way: curl asks whether to go on at least once a second, and the handle is let go
        // once the worker has ended.
        transfer.reception->aborting = true;
        abandoned.push_back({std::move(transfer.reception), std::move(transfer.receiving)});
        transfer.easy = nullptr;
        curl_slist_free_all(std::exchange(transfer.headers, nullptr));
        return;
    }
    if (!transfer.onWorker) curl_multi_remove_handle(multi, transfer.easy);
    LetGo(std::exchange(transfer.easy, nullptr), std::exchange(transfer.headers, nullptr));
}

void FinishWithStatus(Transfer& transfer, int status) {
    transfer.status = status;
    if (status == 0) return Finish(transfer, Result::ConnectionError, "Cannot connect to " + transfer.url);
    if (status >= 400) return Finish(transfer, Result::ProtocolError, fmt::format("HTTP status {}", status));
    Finish(transfer, Result::Success);
}

void FinishFromNetwork(CURL* easy, CURLcode code) {
    Transfer* transfer = nullptr;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->body = std::exchange(transfer->reception->body, {});
    if (code == CURLE_OK) return FinishWithStatus(*transfer, static_cast<int>(status));
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        transfer->body = {};
        return Finish(*transfer, Result::DataProcessingError, OverBound(*transfer));
    }
    Finish(*transfer,
           code == CURLE_BAD_CONTENT_ENCODING ? Result::DataProcessingError : Result::ConnectionError,
           curl_easy_strerror(code));
}

void AnswerLocally(Transfer& transfer) {
    WebResponse response;
    if (const auto scheme = schemes.find(transfer.url.substr(0, transfer.url.find("://")));
        scheme != schemes.end()) {
        Guarded([&] { response = scheme->second(transfer.url, transfer.options); });
    }
    if (response.body.size() > BoundOf(transfer.options.kind).bytes)
        return Finish(transfer, Result::DataProcessingError, OverBound(transfer));
    transfer.body = std::move(response.body);
    FinishWithStatus(transfer, response.status);
}

}  // namespace

WebRequest::WebRequest(std::string url, WebOptions options) : transfer_(std::make_unique<Transfer>()) {
    transfer_->url = std::move(url);
    transfer_->options = std::move(options);
    if (multi && (transfer_->url.starts_with("http://") || transfer_->url.starts_with("https://"))) {
        Send(*transfer_);
    } else {
        waiting.push_back(transfer_.get());
    }
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Abort() {
    if (!isDone()) Finish(*transfer_, Result::ConnectionError, "Request aborted");
}

const std::string& WebRequest::url() const {
    return transfer_->url;
}
Result WebRequest::result() const {
    return transfer_->result;
}
int WebRequest::status() const {
    return transfer_->status;
}
const std::string& WebRequest::body() const {
    return transfer_->body;
}
std::string WebRequest::TakeBody() {
    return std::exchange(transfer_->body, {});
}
const std::string& WebRequest::error() const {
    return transfer_->error;
}

float WebRequest::progress() const {
    if (isDone()) return 1;
    if (!transfer_->reception) return 0;
    const std::int64_t received = transfer_->reception->received, total = transfer_->reception->announced;
    return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
}

void ServeScheme(const std::string& scheme, SchemeHandler handler) {
    if (handler) {
        schemes[scheme] = std::move(handler);
    } else {
        schemes.erase(scheme);
    }
}

namespace {

bool HasEnded(const std::future<CURLcode>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The transfers on workers: those given up are let go once ended, the others finished.
void FollowWorkers() {
    std::erase_if(abandoned, [](Abandoned& given) {
        if (!HasEnded(given.receiving)) return false;
        LetGo(given.reception->easy, nullptr);
        return true;
    });
    for (Transfer* transfer : std::vector(sending)) {
        if (transfer->receiving.valid() && HasEnded(transfer->receiving))
            FinishFromNetwork(transfer->easy, transfer->receiving.get());
    }
}

// The transfers that the multi handle carries.
void AdvanceTransfers(int waitMilliseconds) {
    int count = 0;
    if (waitMilliseconds > 0) Report(curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr), "wait");
    const auto end = std::chrono::steady_clock::now() + kPollBudget;
    for (int running = 0, ready = 1; ready > 0 && std::chrono::steady_clock::now() < end;) {
        Report(curl_multi_perform(multi, &running), "advance its transfers");
        ready = 0;
        if (running > 0) Report(curl_multi_poll(multi, nullptr, 0, 0, &ready), "wait");
    }
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg == CURLMSG_DONE) FinishFromNetwork(message->easy_handle, message->data.result);
    }
}

}  // namespace

void PollWebRequests(int waitMilliseconds) {
    while (!waiting.empty()) AnswerLocally(*waiting.front());
    FollowWorkers();
    if (!sending.empty()) AdvanceTransfers(waitMilliseconds);
}

WebSession::WebSession() {
    if (std::exchange(sessionLive, true)) throw std::logic_error("a second WebSession");
    if (const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        LogError("The network cannot start: {}", curl_easy_strerror(code));
        return;
    }
    started_ = true;
    multi = curl_multi_init();
    if (!multi) LogError("The network cannot start: curl_multi_init failed");
}

WebSession::~WebSession() {
    while (!sending.empty()) Finish(*sending.front(), Result::ConnectionError, "Request aborted");
    for (Abandoned& given : std::exchange(abandoned, {})) {
        given.receiving.wait();
        LetGo(given.reception->easy, nullptr);
    }
    if (multi) Report(curl_multi_cleanup(std::exchange(multi, nullptr)), "end");
    failing = CURLM_OK;
    if (started_) curl_global_cleanup();
    sessionLive = false;
}

}  // namespace engine

// Polled web requests. A request starts when it is made and is never done before the next frame; destroying
// it cancels it. A routine waits for one with `co_await request`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bounds.h"

namespace engine {

struct WebOptions {
    std::string method = "GET";  // or "PUT"
    std::string body;
    std::string contentType;
    // The whole request may take this long; when 0, as long as the setting "network.totalTimeOutSeconds".
    // Every request also fails when it cannot connect within the setting "network.connectTimeOutSeconds", or
    // receives nothing for "network.stallTimeOutSeconds". The settings are held to between a second and a
    // day.
    float timeoutSeconds = 0;
    // The answer is refused, as it arrives, once it is over this kind's bound.
    Outside kind = Outside::Answer;
};

class WebRequest {
public:
    // ProtocolError is an HTTP error status; DataProcessingError a body over the bound of its kind or one
    // that cannot be decoded.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // Serves http, https and the schemes given to ServeScheme; any other address is a connection error. The
    // network is reached through the proxy that the environment names, as curl reads it (http_proxy,
    // https_proxy, no_proxy).
    explicit WebRequest(std::string url, WebOptions options = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    void Abort();

    const std::string& url() const;
    bool isDone() const { return result() != Result::InProgress; }
    Result result() const;
    int status() const;  // 0 without an answer
    float progress() const;
    const std::string& body() const;
    // Moves the body out, leaving it empty.
    std::string TakeBody();
    const std::string& error() const;

    struct Transfer;

private:
    std::unique_ptr<Transfer> transfer_;
};

struct WebResponse {
    int status = 0;  // 0 stands for a failed connection
    std::string body;
};

// Answers every address that begins "SCHEME://" in this process. An empty handler withdraws the scheme.
using SchemeHandler = std::function<WebResponse(const std::string& url, const WebOptions& options)>;
void ServeScheme(const std::string& scheme, SchemeHandler handler);

// Advances all requests, waiting at most the given time for the network. The frame loop calls it.
void PollWebRequests(int waitMilliseconds);

// The network's process-wide state: curl's global setup and the handle that carries every transfer. The
// runtime holds one for its whole life, made before any other thread starts and before the first request.
// Without one, an http or https request fails at the next poll. Ending it first ends every request still
// under way, so that a request destroyed afterwards touches nothing of curl's. One exists at a time.
class WebSession {
public:
    WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;
    ~WebSession();

private:
    bool started_ = false;
};

}  // namespace engine

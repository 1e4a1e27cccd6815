/*
 * Runs GET requests as routines, in two ways. BeginDownload gives its request a host node and
 * refuses to start while the weak pointer `_www` still finds an earlier one. The two
 * DownloadHelper functions give back a routine that owns its request, so they neither look at
 * `_www` nor block each other.
 */
#include "support/download.h"

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/node.h"
#include "support/coroutines.h"

using engine::WebRequest;

bool WebRequestExtensions::IsAnyError(const WebRequest& request) {
    // An unfinished request gives false as well, so false means success only once the request is
    // done.
    return request.isDone() && request.result() != WebRequest::Result::Success;
}

std::string WebRequestExtensions::GetText(const WebRequest& request) {
    std::string text = request.body();
    engine::SkipByteOrderMark(text);
    return text;
}

std::string WebRequestExtensions::TakeText(WebRequest& request) {
    std::string text = request.TakeBody();
    engine::SkipByteOrderMark(text);
    return text;
}

namespace {

// The request in flight. Its routine owns it, so it is gone however that routine ends.
std::weak_ptr<WebRequest> _www;

engine::Routine RunDownload(engine::Node* host, std::string url, engine::Outside kind, float timeoutSeconds,
                            std::any context, Download::Callback callback) {
    auto request =
        std::make_shared<WebRequest>(url, engine::WebOptions{.timeoutSeconds = timeoutSeconds, .kind = kind});
    _www = request;
    const double start = engine::RealTime();
    while (request && !request->isDone()) {
        if (timeoutSeconds > 0 && engine::RealTime() - start > timeoutSeconds) {
            // This drops the one owning reference, which ends the loop and lets `_www` expire. A
            // callback after a time-out may therefore begin a new download at once. With a limit
            // of 5 it happens on the first check after more than 5 seconds; 0 or less never gets
            // here.
            request.reset();
        } else {
            co_await engine::NextFrame();
        }
    }
    // Comes before the callback, so that the host goes even if the callback throws.
    host->Destroy();
    // After a time-out the first test fails, so IsAnyError is not given a null request, and the
    // callback gets false and null.
    if (callback) callback(request && !WebRequestExtensions::IsAnyError(*request), request.get(), context);
}

engine::Routine DownloadBody(std::string url, engine::Outside kind, bool asText,
                             DownloadHelper::Callback callback) {
    WebRequest request(url, {.kind = kind});
    co_await request;
    if (WebRequestExtensions::IsAnyError(request)) {
        // The network and the servers fail now and then, and the callers carry on without the body.
        engine::LogWarning("Cannot download {}: {}", url, request.error());
        callback(std::nullopt);
    } else {
        // The request is local and ends with this routine, so both branches move the body out
        // instead of copying it.
        callback(asText ? WebRequestExtensions::TakeText(request) : request.TakeBody());
    }
}

}  // namespace

void Download::BeginDownload(std::string url, engine::Outside kind, float timeoutSeconds, std::any context,
                             Callback callback) {
    if (!_www.expired()) return;
    Surrogate& host = Surrogate::Create("[Toolbox.Download.Surrogate]");
    // The routine gets its host's node so that it can destroy it when the download ends.
    host.StartRoutine(RunDownload(&host.node(), std::move(url), kind, timeoutSeconds, std::move(context),
                                  std::move(callback)));
}

engine::Routine DownloadHelper::DownloadBytes(std::string url, engine::Outside kind, Callback callback) {
    return DownloadBody(std::move(url), kind, false, std::move(callback));
}

engine::Routine DownloadHelper::DownloadText(std::string url, engine::Outside kind, Callback callback) {
    return DownloadBody(std::move(url), kind, true, std::move(callback));
}

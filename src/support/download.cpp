#include "support/download.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/node.h"
#include "support/coroutines.h"

using engine::WebRequest;

bool WebRequestExtensions::IsAnyError(const WebRequest& request) {
    return request.isDone() && request.result() != WebRequest::Result::Success;
}

std::string WebRequestExtensions::GetText(const WebRequest& request) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string& body = request.body();
    return body.substr(body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

namespace {

// The request in flight. Its routine owns it, so it is gone however that routine ends.
std::weak_ptr<WebRequest> _www;

engine::Routine RunDownload(engine::Node* host, std::string url, float timeoutSeconds, std::any context,
                            Download::Callback callback) {
    auto request = std::make_shared<WebRequest>(url);
    _www = request;
    const double start = engine::RealTime();
    while (request && !request->isDone()) {
        if (timeoutSeconds > 0 && engine::RealTime() - start > timeoutSeconds) {
            request.reset();
        } else {
            co_await engine::NextFrame();
        }
    }
    host->Destroy();
    if (callback) callback(request && !WebRequestExtensions::IsAnyError(*request), request.get(), context);
}

engine::Routine DownloadBody(std::string url, bool asText, DownloadHelper::Callback callback) {
    const WebRequest request(url);
    co_await request;
    if (WebRequestExtensions::IsAnyError(request)) {
        engine::LogError("{}", request.error());
        callback(std::nullopt);
    } else {
        callback(asText ? WebRequestExtensions::GetText(request) : request.body());
    }
}

}  // namespace

void Download::BeginDownload(std::string url, float timeoutSeconds, std::any context, Callback callback) {
    if (!_www.expired()) return;
    Surrogate& host = Surrogate::Create("[Toolbox.Download.Surrogate]");
    host.StartRoutine(
        RunDownload(&host.node(), std::move(url), timeoutSeconds, std::move(context), std::move(callback)));
}

engine::Routine DownloadHelper::DownloadBytes(std::string url, Callback callback) {
    return DownloadBody(std::move(url), false, std::move(callback));
}

engine::Routine DownloadHelper::DownloadText(std::string url, Callback callback) {
    return DownloadBody(std::move(url), true, std::move(callback));
}

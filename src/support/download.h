// Plain GET requests. Callbacks run on the main thread.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/http.h"
#include "engine/routine.h"

namespace WebRequestExtensions {

// No connection, an HTTP error status, or a body that could not be processed.
bool IsAnyError(const engine::WebRequest& request);
// The body without a byte-order mark.
std::string GetText(const engine::WebRequest& request);
// The same, moved out of the request, which is left without a body.
std::string TakeText(engine::WebRequest& request);

}  // namespace WebRequestExtensions

// One download at a time, which survives scene loads.
namespace Download {

// `request` is null after a time-out, and otherwise lives only until the callback returns, which may take its
// body.
using Callback = std::function<void(bool ok, engine::WebRequest* request, const std::any& context)>;

// While another download is in flight, which it still is inside the callback of a finished request, nothing
// happens and the callback is never called. A time-out of 0 or less waits as long as the network's limit for
// any request. An answer over the bound of its kind is an error.
void BeginDownload(std::string url, engine::Outside kind, float timeoutSeconds, std::any context,
                   Callback callback);

}  // namespace Download

// Routines that pass the body to the callback, or warn of the failure and pass none.
namespace DownloadHelper {

using Callback = std::function<void(std::optional<std::string> body)>;

engine::Routine DownloadBytes(std::string url, engine::Outside kind, Callback callback);
engine::Routine DownloadText(std::string url, engine::Outside kind, Callback callback);

}  // namespace DownloadHelper

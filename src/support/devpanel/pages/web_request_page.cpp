/*
 * A click starts the routine Get, which waits for the answer while Draw goes on and DrawStatus
 * reads the same request for its progress. The button's condition keeps a second request from
 * replacing the one that is being awaited.
 */
#include "support/devpanel/pages/web_request_page.h"

#include "support/devpanel/cp.h"
#include "support/download.h"

namespace gui = engine::gui;
using Result = engine::WebRequest::Result;

void WebRequestControlPanel::Draw(const engine::Rect&) {
    gui::TextField(url, CP::LO(1, 0.04f));
    if (CP::ButtonIf(!url.empty() && !running.isRunning(), "GET", CP::LO(1, 0.04f))) {
        running = StartRoutine(Get());
    }
    DrawStatus();
    scrollView.Draw();
}

void WebRequestControlPanel::DrawStatus() const {
    const gui::Row row;
    const auto label = [](std::string_view text) { gui::Label(text, CP::LO(0.49f, 0.04f)); };
    if (!request) return label("");
    if (!request->isDone()) return label(fmt::format("downloadProgress: {}", request->progress()));

    // Any result but ConnectionError counts as connected, so an answer with an error status still
    // shows its size.
    const bool connected = request->result() != Result::ConnectionError;
    if (!connected) label("ERROR");
    label(fmt::format("responseCode: {}", request->status()));
    if (connected) label(fmt::format("downloadedBytes: {}", request->body().size()));
}

engine::Routine WebRequestControlPanel::Get() {
    scrollView.Clear();
    request.emplace(url);
    co_await *request;
    if (request->result() == Result::ConnectionError) {
        scrollView.Log(request->error(), engine::LogType::Error);
    } else {
        // The text is copied and not taken, since DrawStatus goes on reading the size of the body
        // in later passes.
        scrollView.Log(WebRequestExtensions::GetText(*request), engine::LogType::Log);
    }
}

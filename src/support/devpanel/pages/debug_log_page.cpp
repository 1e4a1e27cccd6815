/*
 * Collects the program's log messages and draws them as a filtered, scrolling list. When early
 * logging is enabled, messages are buffered in earlyLogs until Init moves them into logs and
 * subscribes the page itself. Both ways build their entries in CreateLog, so the numbering runs on
 * from one to the other. DrawEntries counts the matches and measures the text on each pass; the
 * switches read those counts on the next pass, and auto-scroll uses the height right after.
 */
#include "support/devpanel/pages/debug_log_page.h"

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "support/devpanel/cp.h"

namespace gui = engine::gui;
using engine::LogType;

namespace {

constexpr engine::Color kRed{1, 0, 0};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f};

const char* HideOrShow(bool shown) {
    return shown ? "Hide" : "Show";
}

}  // namespace

void DebugLogControlPanel::BeforeSplashScreen() {
    if (!earlyLogsEnabled) return;
    // The buffer must exist before the subscription, because HandleLogEarly drops messages without
    // it.
    earlyLogs.emplace();
    earlySubscription = engine::MessageLogged().Subscribe(HandleLogEarly);
}

void DebugLogControlPanel::HandleLogEarly(LogType type, std::string_view message) {
    if (earlyLogs) earlyLogs->push_back(CreateLog(message, {}, type));
}

DebugLogControlPanel::~DebugLogControlPanel() {
    // The handler captures the page, so it must not outlive it.
    engine::MessageLogged().Unsubscribe(subscription);
}

void DebugLogControlPanel::Init(Page) {
    const int height = engine::screen::Height();
    // A screen 2000 pixels high gives 20 here and 18 for the smaller styles below.
    normal.style = {.fontSize = height / 100, .padding = {.left = 10, .right = 10, .top = 0, .bottom = 10}};
    warnings.style = errors.style = stackTraceStyle = normal.style;
    warnings.style.textColor = CP::kYellow;
    errors.style.textColor = kRed;
    stackTraceStyle.textColor = kGrey;
    stackTraceStyle.fontSize = height / 110;
    stackTraceStyle.padding.bottom = 0;
    // Copied after the colour, size and padding are set but before the italics, so both styles
    // share all but the font style.
    infoStyle = stackTraceStyle;
    stackTraceStyle.fontStyle = gui::FontStyle::Italic;
    infoStyle.fontStyle = gui::FontStyle::Bold;

    // Init may run again, and then starts with an empty list. The early messages are taken over
    // only once, since the buffer is reset afterwards.
    logs.clear();
    normal.count = warnings.count = errors.count = 0;
    if (earlyLogs) {
        engine::MessageLogged().Unsubscribe(earlySubscription);
        // A disabled page discards the early messages too, instead of keeping them for later.
        if (!disabled) {
            for (Log& log : *earlyLogs) Keep(std::move(log));
        }
        earlyLogs.reset();
    }
    engine::MessageLogged().Unsubscribe(subscription);
    subscription = engine::MessageLogged().Subscribe(
        [this](LogType type, std::string_view message) { HandleLog(message, {}, type); });
}

DebugLogControlPanel::Log DebugLogControlPanel::CreateLog(std::string_view message,
                                                          std::string_view stackTrace, LogType type) {
    // The stack trace loses its trailing line breaks. For a trace that is empty or holds nothing
    // else, the search gives npos, and adding 1 wraps it to 0, which leaves an empty string.
    Log log = {.index = index++,
               .frame = engine::FrameCount(),
               .time = static_cast<float>(engine::RealTime()),
               .dateTime = engine::Now(),
               .logString = std::string(message),
               .stackTrace = std::string(stackTrace.substr(0, stackTrace.find_last_not_of('\n') + 1)),
               .logType = type};
    log.info = fmt::format("i:{} f:{} {}s {}", log.index, log.frame, log.time,
                           log.dateTime.Format("HH:mm:ss.fff dd/MM/yy"));
    return log;
}

void DebugLogControlPanel::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
    if (!disabled) Keep(CreateLog(message, stackTrace, type));
}

void DebugLogControlPanel::Keep(Log log) {
    // Makes room by dropping the oldest entry: with a limit of 3, adding entry 3 to 0, 1 and 2
    // leaves 1, 2 and 3.
    if (logs.size() == maxLogs) logs.pop_front();
    logs.push_back(std::move(log));
}

DebugLogControlPanel::Severity& DebugLogControlPanel::SeverityOf(LogType type) {
    // Whatever is neither a plain message nor a warning counts as an error.
    return type == LogType::Log ? normal : type == LogType::Warning ? warnings : errors;
}

// Ignores case, and searches the info line and stack trace only while they are shown, so hiding
// them can shorten the list. An empty filter matches everything.
bool DebugLogControlPanel::Matches(const Log& log) const {
    const auto has = [wanted = engine::ToLower(filter)](const std::string& text) {
        return engine::Contains(engine::ToLower(text), wanted);
    };
    return filter.empty() || has(log.logString) || (showInfo && has(log.info)) ||
           (showStackTrace && has(log.stackTrace));
}

void DebugLogControlPanel::Draw(const engine::Rect& rect) {
    gui::CurrentSkin().button.fontSize = CP::FontSize(0.01f);
    DrawSwitches();
    gui::Space(CP::PH(0.01f));
    DrawEntries(rect.width);
    gui::Space(CP::PH(0.01f));
    DrawFooter();
    // Comes after DrawEntries, so it uses the height just measured; the view takes up the new
    // position on the next pass.
    if (autoScroll) scrollPosition.y = totalHeight;
}

void DebugLogControlPanel::DrawSwitches() {
    const gui::Row row;
    const gui::Size size = CP::LO(0.12f, 0.04f);
    const auto toggle = [&](bool& value, const std::string& text, bool enabled = true) {
        if (CP::ButtonIf(enabled, text, size)) value = !value;
    };
    toggle(autoScroll, fmt::format("{}\nAuto-scroll", autoScroll ? "Disable" : "Enable"));
    toggle(showInfo, fmt::format("{}\nInfo", HideOrShow(showInfo)));
    toggle(showStackTrace, fmt::format("{}\nStack trace", HideOrShow(showStackTrace)));
    for (Severity* kind : {&normal, &warnings, &errors}) {
        // The count is from the previous pass, as the entries are drawn after the switches. A kind
        // without matches cannot be toggled.
        toggle(kind->shown, fmt::format("{} {}\n{} logs", HideOrShow(kind->shown), kind->count, kind->name),
               kind->count > 0);
    }
    CP::ButtonIf(false, "Copy to clipboard", size);
}

void DebugLogControlPanel::DrawEntries(float width) {
    const gui::ScrollView view(scrollPosition, CP::LO(1, 0.85f));
    const auto line = [&](const std::string& text, const gui::Style& style) {
        gui::Label(text, style);
        // Measured at the width left beside the scroll bar, because the width decides how the text
        // wraps and so how high it is.
        totalHeight += gui::TextHeight(text, style, width - gui::CurrentSkin().scrollBarWidth);
    };
    totalHeight = 0;
    normal.count = warnings.count = errors.count = 0;
    for (const Log& log : logs) {
        if (!Matches(log)) continue;
        Severity& kind = SeverityOf(log.logType);
        // Counted before the test for hidden kinds. Otherwise a hidden kind would count 0, and its
        // switch would be disabled with no way to show it again.
        ++kind.count;
        if (!kind.shown) continue;
        if (showInfo) line(log.info, infoStyle);
        if (showStackTrace) line(log.stackTrace, stackTraceStyle);
        line(log.logString, kind.style);
    }
}

void DebugLogControlPanel::DrawFooter() {
    const gui::Row row;
    const gui::Size size = CP::LO(0.33f, 0.04f);
    // Stops new messages from being kept; those already in the list stay.
    if (gui::Button(disabled ? "Enable" : "Disable", size)) disabled = !disabled;
    if (gui::Button("Clear", size)) logs.clear();
    gui::TextField(filter, size);
}

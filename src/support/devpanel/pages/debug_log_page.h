// Shows the log messages that have come since the panel registered this page.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/gui/gui.h"
#include "engine/log.h"
#include "support/devpanel/control_panel_drawer.h"

class DebugLogControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    struct Log {
        int index = 0;
        int frame = 0;
        float time = 0;
        engine::DateTime dateTime;
        std::string logString;
        std::string stackTrace;
        engine::LogType logType = engine::LogType::Log;
        std::string info;
    };

    // With the switch on, BeforeSplashScreen keeps messages from then on for the first page that is set up.
    static inline bool earlyLogsEnabled = false;
    static void BeforeSplashScreen();

    ~DebugLogControlPanel() override;

    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;

    // The engine's own messages come without a stack trace.
    void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);

private:
    // The log types that share a filter button and a colour.
    struct Severity {
        const char* name = "";
        engine::gui::Style style;
        bool shown = true;
        int count = 0;  // of the entries that passed the text filter in the previous pass
    };

    static Log CreateLog(std::string_view message, std::string_view stackTrace, engine::LogType type);
    static void HandleLogEarly(engine::LogType type, std::string_view message);
    void Keep(Log log);
    Severity& SeverityOf(engine::LogType type);
    bool Matches(const Log& log) const;
    void DrawSwitches();
    void DrawEntries(float width);
    void DrawFooter();

    static constexpr size_t maxLogs = 1024;
    static inline int index = 0;
    static inline std::optional<std::deque<Log>> earlyLogs;
    static inline engine::Subscription earlySubscription = 0;

    Severity normal{"Normal"}, warnings{"Warning"}, errors{"Error"};
    engine::gui::Style stackTraceStyle, infoStyle;
    bool disabled = false;
    bool autoScroll = true;
    bool showStackTrace = false;
    bool showInfo = false;
    float totalHeight = 0;
    engine::Vec2 scrollPosition{0};
    std::string filter;
    std::deque<Log> logs;
    engine::Subscription subscription = 0;
};

// A developer page that tests the state of every service module and lists the captured errors. It changes
// nothing. Nothing feeds its advert flags, its conversion failure or its error log yet, so the advert rows
// fail.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "support/devpanel/control_panel_drawer.h"

class QA : public engine::Component, public IControlPanelDrawer {
public:
    struct TestResult {
        std::string name;
        bool passed = false;
        std::optional<std::string> failureReason;
    };

    struct LogEntry {
        std::string time;
        engine::LogType type = engine::LogType::Error;
        std::string message;
        std::string stackTrace;
        bool expanded = false;
    };

    static constexpr std::size_t MaxErrorEntries = 100;

    static inline std::optional<std::string> _afFailReason;
    static inline bool _bannerEverLoaded = false;
    static inline bool _interstitialEverLoaded = false;
    static inline bool _rewardedEverLoaded = false;
    static inline bool _adRevenueEverReported = false;

    // Any thread may use the log while it holds the lock.
    static inline std::mutex _errorLogLock;
    static inline std::vector<LogEntry> _errorLog;

    QA() : Component(engine::StepPhase::Never) {}

    static std::vector<TestResult> RunTests();
    void Draw(const engine::Rect& rect) override;

private:
    static inline engine::Vec2 _panelScroll{0};
};

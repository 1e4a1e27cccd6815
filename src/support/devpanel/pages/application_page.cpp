/*
 * Shows facts about the running program and buttons that act on it. Init builds the fixed facts
 * once into staticInfoString, while LiveInfo is put together again on each draw. The advertising
 * id and deep links arrive through callbacks, which only store them in fields for LiveInfo to
 * read. Draw stacks both texts, the actions, the address field and the rows of choices from top to
 * bottom.
 */
#include "support/devpanel/pages/application_page.h"

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "platform/device.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"
#include "support/devpanel/pages/fact_sheet.h"
#include "support/platform_identity.h"
#include "support/vcs_revision.h"

namespace application = engine::application;
namespace gui = engine::gui;

namespace {

constexpr float kRowHeight = 0.04f;
// Off Android this is false, which greys out the screenshot button.
constexpr bool kIsMobilePlatform = PlatformIdentity::id == PlatformIdentity::Id::PLATFORM_ANDROID;
// Each inner list becomes one row of buttons in DrawFrameRates.
constexpr int kFrameRates[2][3] = {{5, 10, 12}, {15, 30, 60}};
constexpr const char* kLoadingPriorities[2][2] = {{"Low", "BelowNormal"}, {"Normal", "High"}};
// Indexed by the numeric value of the reachability, so the order must follow that enumeration.
constexpr const char* kReachabilityNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                              "ReachableViaLocalAreaNetwork"};

std::string StaticInfo(const std::string& loadingPriority) {
    const auto& device = platform::Get<platform::Device>();
    FactSheet facts;
    facts.Add("backgroundLoadingPriority", loadingPriority);
    facts.Add("buildGUID", VCSRevision::Value());
    facts.Add("cloudProjectId", FactSheet::kNotReported);
    facts.Add("companyName", FactSheet::kNotReported);
    facts.Add("consoleLogPath", FactSheet::kNotReported);
    facts.AddPath("dataPath", engine::AssetsFolder());
    facts.Add("identifier", device.PackageId());
    facts.Add("installerName", device.InstallerName());
    facts.Add("installMode", platform::NameOf(device.GetInstallMode()));
    facts.Add("isMobilePlatform", kIsMobilePlatform);
    facts.AddPath("persistentDataPath", engine::PersistentFolder());
    facts.Add("platform", "Linux");
    facts.Add("productName", "Brimvast");
    facts.Add("sandboxType", FactSheet::kNotReported);
    facts.AddPath("streamingAssetsPath", engine::DataFolder());
    facts.Add("systemLanguage", engine::device::LanguageName());
    // The rate at the time of Init; LiveInfo lists the current one.
    facts.Add("targetFrameRate", engine::TargetFrameRate());
    facts.AddPath("temporaryCachePath", FactSheet::kNotReported);
    facts.Add("engineVersion", application::Version());
    facts.Add("version", application::Version());
    return facts.text;
}

void DrawFrameRates() {
    for (const auto& rates : kFrameRates) {
        const gui::Row row;
        for (const int rate : rates) {
            // The button for the rate in force is disabled, which also marks it as the current
            // choice.
            if (CP::ButtonIf(engine::TargetFrameRate() != rate, fmt::format("Set targetFrameRate\n{}", rate),
                             CP::LO(0.33f, kRowHeight))) {
                engine::SetTargetFrameRate(rate);
            }
        }
    }
}

}  // namespace

// The deep link handler holds a bare pointer to the page, so it must be removed before the page
// goes.
ApplicationControlPanel::~ApplicationControlPanel() {
    application::DeepLinkActivated().Unsubscribe(deepLinks);
}

void ApplicationControlPanel::Init(Page) {
    platform::Get<platform::Device>().RequestAdvertisingId(
        [page = engine::Handle(this)](const std::string& id, bool tracking, const std::string& error) {
            // The answer may come after the page is destroyed. The handle tells, where a bare
            // pointer could not.
            if (!page) return;
            page->advertisingId = id;
            page->trackingEnabled = tracking;
            page->advertisingIdError = error;
        });
    // Init runs again when the page is registered again. Without this, the older handler would
    // stay subscribed and its number would be lost.
    application::DeepLinkActivated().Unsubscribe(deepLinks);
    deepLinks = application::DeepLinkActivated().Subscribe(
        [this](const std::string& link) { deepLinkActivated = link; });
    staticInfoString = StaticInfo(backgroundLoadingPriority);
}

std::string ApplicationControlPanel::LiveInfo() const {
    FactSheet facts;
    // Neither line appears until an id has arrived, so a tracking value of false is not shown
    // before it is known.
    if (!advertisingId.empty()) {
        facts.Add("advertisingId", advertisingId);
        facts.Add("trackingEnabled", trackingEnabled);
    }
    if (!advertisingIdError.empty()) facts.AddQuoted("advertisingIdError", advertisingIdError);
    facts.Add("internetReachability",
              kReachabilityNames[static_cast<int>(engine::device::InternetReachability())]);
    facts.Add("runInBackground", FactSheet::kNotReported);
    facts.Add("targetFrameRate", engine::TargetFrameRate());
    facts.AddQuoted("absoluteURL", application::LaunchUrl());
    if (!deepLinkActivated.empty()) facts.AddQuoted("deepLinkActivated", deepLinkActivated);
    return facts.text;
}

void ApplicationControlPanel::Draw(const engine::Rect&) {
    gui::CurrentSkin().box.fontSize = CP::FontSize(0.01f);
    gui::CurrentSkin().button.fontSize = CP::FontSize(0.012f);
    // The two boxes take 0.55 of the page's height. The seven rows below, at 0.04 each, bring that
    // to 0.83 before any gaps.
    gui::Box(staticInfoString, CP::LO(0.99f, 0.4f));
    gui::Box(LiveInfo(), CP::LO(0.99f, 0.15f));
    DrawActions();
    gui::TextField(url, CP::LO(1, kRowHeight));
    // The button shares url with the field above, so it opens what was typed there. An empty
    // address disables it.
    if (CP::ButtonIf(!url.empty(), "Open url\n" + url, CP::LO(1, kRowHeight))) application::OpenUrl(url);
    DrawFrameRates();
    DrawLoadingPriorities();
}

void ApplicationControlPanel::DrawActions() {
    const gui::Row row;
    const gui::Size size = CP::LO(0.33f, kRowHeight);
    if (gui::Button("Quit", size)) application::Quit();
    if (CP::ButtonIf(kIsMobilePlatform, "Capture screenshot", size)) {
        // Hidden before the capture, to keep the panel out of the picture. Instance needs no test
        // here, since CP::LO above throws without a panel.
        ControlPanel::Instance->Hide();
        engine::screen::CaptureScreenshot(fmt::format("/{}.png", engine::Now().Format("yyMMddHHmmss")));
    }
    if (gui::Button(developerConsole ? "Disable Dev Console" : "Enable Dev Console", size)) {
        developerConsole = !developerConsole;
    }
}

void ApplicationControlPanel::DrawLoadingPriorities() {
    for (const auto& priorities : kLoadingPriorities) {
        const gui::Row row;
        // Made a std::string so that the label below can be joined with +, which two plain
        // character pointers do not allow.
        for (const std::string priority : priorities) {
            if (CP::ButtonIf(backgroundLoadingPriority != priority,
                             "Set backgroundLoadingPriority\n" + priority, CP::LO(0.49f, kRowHeight))) {
                backgroundLoadingPriority = priority;
            }
        }
    }
}

/*
 * Init gathers the hardware facts and two format lists into one text, and Draw shows that text
 * without asking the engine again. A fact that changes later therefore appears after the next
 * Init. FormatList lays out the names in rows and depends on nothing but its arguments.
 */
#include "support/devpanel/pages/system_info_page.h"

#include "engine/application.h"
#include "support/devpanel/cp.h"
#include "support/devpanel/pages/fact_sheet.h"

namespace {

// Names in a row. FormatList divides by this number, so it must not be 0.
constexpr int kFormatColumns = 5;
// The renderer keeps every picture in this one format.
constexpr std::string_view kFormats[] = {"RGBA32"};

// This list and the next read the same names and differ in their heading alone, so a format added
// to kFormats appears in both.
std::string SupportedTextureFormats(int columns) {
    return SystemInfoControlPanel::FormatList("[Supported Texture Formats]", kFormats, columns);
}

std::string SupportedRenderTextureFormats(int columns) {
    return SystemInfoControlPanel::FormatList("[Supported RenderTexture Formats]", kFormats, columns);
}

std::string HardwareFacts() {
    const engine::DeviceFacts device = engine::device::Facts();
    FactSheet facts;
    facts.Add("batteryLevel", FactSheet::kNotReported);
    facts.Add("batteryStatus", FactSheet::kNotReported);
    facts.Add("graphicsMultiThreaded", false);
    // A string literal matches the template overload of Add exactly, so it is printed as text and
    // not turned into a bool. The plain true and false values here take the bool overload.
    facts.Add("operatingSystemFamily", "Linux");
    facts.Add("processorFrequency", FactSheet::kNotReported);
    facts.Add("supportsAudio", true);
    facts.Add("deviceModel", device.model);
    facts.Add("deviceName", device.name);
    facts.Add("deviceType", "Desktop");
    facts.Add("deviceUniqueIdentifier", engine::device::UniqueId());
    facts.Add("graphicsDeviceID", FactSheet::kNotReported);
    facts.Add("graphicsDeviceName", device.graphicsName);
    facts.Add("graphicsDeviceVendor", device.graphicsVendor);
    facts.Add("graphicsDeviceVendorID", FactSheet::kNotReported);
    facts.Add("graphicsDeviceVersion", device.graphicsVersion);
    facts.Add("graphicsMemorySize", FactSheet::kNotReported);
    facts.Add("graphicsShaderLevel", FactSheet::kNotReported);
    facts.Add("maxTextureSize", device.maxTextureSize);
    facts.Add("npotSupport", FactSheet::kNotReported);
    facts.Add("operatingSystem", device.operatingSystem);
    facts.Add("processorCount", device.processorCount);
    facts.Add("processorType", device.processorType);
    facts.Add("supportedRenderTargetCount", 1);
    for (const char* feature : {"supportsAccelerometer", "supportsGyroscope", "supportsInstancing",
                                "supportsLocationService", "supportsShadows", "supportsVibration"}) {
        facts.Add(feature, false);
    }
    facts.Add("systemMemorySize", fmt::format("{}Mb", device.memoryMegabytes));
    return facts.text;
}

}  // namespace

std::string SystemInfoControlPanel::FormatList(std::string_view heading,
                                               std::span<const std::string_view> names, int columns) {
    std::string text = fmt::format("{}\n", heading);
    int listed = 0;
    // append returns `text` itself, so the separator lands right after the name. With 5 columns
    // and 7 names, the fifth is followed by a line break and the seventh by a tab.
    for (const std::string_view name : names) text.append(name) += ++listed % columns == 0 ? '\n' : '\t';
    // A full last row has already ended its line; a partial one, as after 7 names in 5 columns,
    // still needs a line break. An empty list counts 0, which passes as full, and gives the
    // heading line alone.
    return listed % columns == 0 ? text : text + '\n';
}

void SystemInfoControlPanel::Init(Page) {
    // Each part already ends its last line, so the line break added here leaves a blank line
    // between the sections.
    staticInfoString = fmt::format("{}\n{}\n{}\n", HardwareFacts(), SupportedTextureFormats(kFormatColumns),
                                   SupportedRenderTextureFormats(kFormatColumns));
}

void SystemInfoControlPanel::Draw(const engine::Rect&) {
    // The size is written to the current skin and not passed to the box, so it has to be set
    // before the call to Box.
    engine::gui::CurrentSkin().box.fontSize = CP::FontSize(0.012f);
    engine::gui::Box(staticInfoString, CP::LO(0.99f, 0.99f));
}

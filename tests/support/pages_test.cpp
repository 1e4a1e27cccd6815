/*
 * Opens the pages of the control panel and works them through their drawn text: the log, the
 * device and application settings, the file browser, web requests and the save slots. Open brings
 * up a page by name, Press and Type act on it, and Find looks for a text among what is shown.
 * Where a button's effect lies outside the panel, the tests check the files, the stored
 * preferences or the frame rate itself. Some tests also set a page's fields or call it directly,
 * to give it input that the screen cannot easily provide.
 */
#include <filesystem>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "harness/loopback_server.h"
#include "support/devpanel/pages/debug_log_page.h"
#include "support/devpanel/pages/system_info_page.h"
#include "support/devpanel/pages/web_request_page.h"
#include "support/panel_test.h"
#include "support/score_record.h"

namespace {

namespace fs = std::filesystem;
using PagesTest = PanelTest;

TEST_F(PagesTest, EveryPageOpensByNameAndCoversTheScreen) {
    const std::pair<std::string, std::string> pages[] = {
        {"", "<DeviceControlPanel>"}, {"Application", "advertisingId=0000-1111"},
        {"Device", "width=768"},      {"Handheld", "CancelOnInput Fill"},
        {"SystemInfo", "RGBA32"},     {"WebView", "Safe browsing"}};
    for (const auto& [page, text] : pages) {
        Open(page);
        EXPECT_TRUE(Find(text)) << page;
        // The point is two pixels from the bottom right corner of the 768 by 1024 screen, so the
        // panel's background has to reach that far.
        EXPECT_NEAR(PixelAt(Screenshot("panel_" + page), {766, 1022}).b, 42 / 255.f, 0.01f) << page;
    }
}

TEST_F(PagesTest, TheLogKeepsTheNewestMessagesAndFiltersThem) {
    Open("DebugLog");
    for (int i = 0; i < 1030; ++i) engine::LogInfo("message {}.", i);
    auto* page = engine::scenes::Find<DebugLogControlPanel>();
    // Called directly so that the test chooses the stack trace, which the search below relies on.
    // An Exception is counted under Error.
    page->HandleLog("Running low", "in Refill\n", engine::LogType::Warning);
    page->HandleLog("Ran out", "in Spend\n", engine::LogType::Exception);
    Step(4);
    // 1022 normal messages, one warning and one error make 1024 lines, so at least 8 of the 1030
    // numbered messages have been dropped. The two late ones are kept.
    EXPECT_TRUE(Find("Hide 1022\nNormal") && Find("Hide 1\nError"));
    EXPECT_TRUE(Find("Ran out") && !Find("message 8."));
    Screenshot("panel_DebugLog");

    Press("Warning logs");
    // A hidden kind is still counted; its button now offers to show it.
    EXPECT_TRUE(Find("Show 1\nWarning") && !Find("Running low"));
    Press("Warning logs");

    // The search field shares a row with Clear and is reached by position. SPEND is not in the
    // message "Ran out", but once stack traces are searched too it matches "in Spend", whatever
    // the case.
    TapAt(700, RectOf("Clear").centre().y);
    Type("SPEND");
    EXPECT_FALSE(Find("Ran out"));
    Press("Stack trace");
    EXPECT_TRUE(Find("Ran out") && !Find("Running low"));
}

TEST_F(PagesTest, TheLogLosesWhatComesWhileItIsDisabled) {
    Open("DebugLog");
    auto* page = engine::scenes::Find<DebugLogControlPanel>();
    page->HandleLog("Running low", "in Refill", engine::LogType::Warning);
    page->HandleLog("Ran out", "in Spend", engine::LogType::Error);
    // The switch at the left of Clear's row turns the log off, and the same tap further down turns
    // it on again. What is logged in between is not recovered later.
    TapAt(100, RectOf("Clear").centre().y);
    engine::LogInfo("missed");
    TapAt(100, RectOf("Clear").centre().y);
    engine::LogInfo("heard");
    Press("Info");
    Press("Stack trace");
    EXPECT_TRUE(Find("heard") && !Find("missed"));
    Screenshot("panel_DebugLog");
}

TEST_F(PagesTest, ALetterInTheWidthDisablesTheResolutionButton) {
    Open("Device");
    Press("768");
    Type("x");
    // The letter makes the width unreadable and it counts as 0, so the label means 0 by 1024 and
    // is no hexadecimal number. Pressing the disabled button leaves the panel open.
    EXPECT_FALSE(Find("Set resolution to\n0x1024")->enabled);
    Press("Set resolution");
    EXPECT_TRUE(ControlPanel::Instance->visible());
}

TEST_F(PagesTest, TheApplicationPageSetsTheFrameRateAndTakesScreenshots) {
    Open("Application");
    Press("targetFrameRate\n30");
    EXPECT_EQ(engine::TargetFrameRate(), 30);
    // The button for the rate already in force is disabled.
    EXPECT_FALSE(Find("targetFrameRate\n30")->enabled);
    Press("Capture screenshot");
    EXPECT_FALSE(ControlPanel::Instance->visible());
    EXPECT_TRUE(engine::FileExists(folder.path() + "/270315120000.png"));
}

TEST(FormatList, BreaksTheLineAfterEachFullRowAndAtTheEnd) {
    const std::string_view names[] = {"a", "b", "c"};
    // Two to a row: a, tab, b ends a full row with a line break, then c keeps its tab and gets the
    // closing break. With three to a row the last row is full, and no second break is added.
    EXPECT_EQ(SystemInfoControlPanel::FormatList("[H]", names, 2), "[H]\na\tb\nc\t\n");
    EXPECT_EQ(SystemInfoControlPanel::FormatList("[H]", names, 3), "[H]\na\tb\tc\n");
}

TEST_F(PagesTest, TheFileBrowserViewsAndDeletes) {
    const std::string cache = folder.path() + "/cache";
    fs::create_directories(cache + "/old");
    engine::ReplaceFile(cache + "/old/file", "x");
    // Its content is no picture. Viewing it must leave the list where it was, while the real PNG,
    // despite its capitals, opens a preview that pushes the list down.
    engine::ReplaceFile(cache + "/moving.gif", "x");
    Open("PersistentData");
    engine::SavePng(Screenshot(), cache + "/shot.PNG");
    EXPECT_FALSE(Find("[PARENT]"));

    Press("[cache]");
    const float listTop = RectOf("[PARENT]").y;
    PressInRowOf("moving.gif", "View");
    EXPECT_EQ(RectOf("[PARENT]").y, listTop);
    PressInRowOf("shot.PNG", "View");
    EXPECT_GT(RectOf("[PARENT]").y, listTop);
    Screenshot("panel_PersistentData");

    // The folder still has a file in it, so Delete has to remove the contents as well.
    PressInRowOf("[old]", "Delete");
    EXPECT_FALSE(fs::exists(cache + "/old") || Find("[old]"));
    Press("[PARENT]");
    EXPECT_TRUE(Find("[cache]") && !Find("[PARENT]"));
}

TEST_F(PagesTest, TheFileBrowserNeverLeavesThePersistentFolder) {
    const engine::TempFolder outside;
    engine::ReplaceFile(outside.path() + "/precious", "x");
    // The first argument is the target, so link inside the persistent folder points outside it. It
    // is listed without the brackets of a folder and cannot be entered, and Delete removes the
    // link but not what it points to.
    fs::create_directory_symlink(outside.path(), folder.path() + "/link");
    fs::create_directory(folder.path() + "/swapped");
    Open("PersistentData");

    EXPECT_FALSE(Find("[link]"));
    PressInRowOf("link", "Delete");
    EXPECT_FALSE(fs::is_symlink(folder.path() + "/link"));

    // The swap comes after the page has listed a real folder, so its button is still there. The
    // check therefore has to be made on entering, not just on listing: the press gives one error
    // and shows nothing from outside.
    fs::remove(folder.path() + "/swapped");
    fs::create_directory_symlink(outside.path(), folder.path() + "/swapped");
    Press("[swapped]");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Find("precious"));
    Press("[PARENT]");
    EXPECT_FALSE(Find("[PARENT]"));
    EXPECT_TRUE(fs::exists(outside.path() + "/precious"));
}

TEST_F(PagesTest, TheWebRequestPageShowsAnErrorPageAndAllowsOneRequestAtATime) {
    LoopbackServer server;
    server.Serve("/gone", "No such thing", 404);
    server.Stall("/slow");
    Open("WebRequest");
    auto* page = engine::scenes::Find<WebRequestControlPanel>();

    page->url = server.Url("/gone");
    Press("GET");
    ASSERT_TRUE(StepUntil([] { return Find("] No such thing"); }));
    // The body of an error answer is shown like any other; "No such thing" is 13 bytes.
    EXPECT_TRUE(Find("responseCode: 404") && Find("downloadedBytes: 13"));
    Screenshot("panel_WebRequest");

    page->url = server.Url("/slow");
    Press("GET");
    EXPECT_FALSE(Find("GET")->enabled);
    // The earlier answer stays on show while the new request is pending.
    EXPECT_TRUE(Find("downloadProgress: ") && Find("No such thing"));
}

TEST_F(PagesTest, TheSaveSlotPageRefusesABadEditAndSavesTheRecord) {
    ScoreRecord record;
    engine::Node::Create("VornSave").Add<VornSave>().InitDataObject(record, "Score");
    Open("VornSave");
    Screenshot("panel_VornSave");

    Press("\"score\": 1");
    Type("x");
    Press("Apply");
    EXPECT_TRUE(Find("parse error"));
    // Changed behind the page's back: Revert must drop the broken text and read the record as it
    // is now, not as it was when the page opened.
    record.score = 8;
    Press("Revert");
    EXPECT_TRUE(Find("\"score\": 8") && !Find("parse error"));

    // The button just right of Revert is tapped by position. It stores the record under a key that
    // ends in the name given to InitDataObject.
    TapAt(RectOf("Revert").xMax() + 20, RectOf("Revert").centre().y);
    EXPECT_TRUE(engine::prefs::HasKey("Modules.VornSave.Score"));
    Press("Delete key");
    EXPECT_FALSE(engine::prefs::HasKey("Modules.VornSave.Score"));
}

}  // namespace

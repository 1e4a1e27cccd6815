/*
 * Drives the control panel as a user would, by touches, presses, drags and the wheel, and reads
 * back what it has drawn. Probe components stand as its pages and record the calls the panel makes
 * on them. The tests add their probes, create the panel and step a few frames so that it picks
 * them up before they look at its list. Most of the checks concern state that must outlast a
 * change: the time scale, the current page and the registered pages.
 */
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/scenes.h"
#include "support/devpanel/cp.h"
#include "support/panel_test.h"

namespace {

using Events = std::vector<ControlPanelEvent>;

// A page that counts its Init calls and keeps the events in order. Its Break button throws from
// inside Draw, which leaves the row open to be closed by the destructor of row.
struct Probe : engine::Component, IControlPanelDrawer, IControlPanelEventHandler {
    void Init(Page) override { ++inits; }
    void Draw(const engine::Rect&) override {
        const engine::gui::Row row;
        ticked = engine::gui::Toggle(ticked, "Tick", CP::LO(0.5f, 0.05f));
        if (engine::gui::Button("Break")) throw std::runtime_error("broken page");
    }
    void OnEvent(ControlPanelEvent event) override { events.push_back(event); }

    int inits = 0;
    bool ticked = false;
    Events events;
};

Probe& AddProbe(const std::string& name, bool active = true) {
    return engine::Node::Create(name, nullptr, active).Add<Probe>();
}

TEST_F(PanelTest, ThreeFingersOpenItAndHidingRestoresTheTimeScale) {
    Probe& probe = AddProbe("Probe");
    ControlPanel& panel = ControlPanel::Create();
    Step(3);
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(engine::gui::ShownElements().empty());

    // Neither 0 nor the usual 1, so that restoring a fixed value on hiding would be noticed.
    engine::SetTimeScale(0.5f);
    for (int finger = 0; finger < 3; ++finger) {
        EXPECT_FALSE(panel.visible());
        engine::input::QueuePress(finger, {10, 10});
        Step(2);
    }
    EXPECT_TRUE(panel.visible());
    EXPECT_TRUE(engine::input::Touches().empty());
    // Showing an open panel must change nothing. If it stored the time scale again it would store
    // 0, and hiding would leave the game stopped; the event list below also holds a single Show.
    panel.Show();
    EXPECT_EQ(engine::TimeScale(), 0);
    engine::input::QueueCancelAll();
    Step(3);

    Press("<Probe>");
    Press("Tick");
    EXPECT_TRUE(probe.ticked);
    Press("BACK");
    EXPECT_EQ(panel.currentDrawer(), nullptr);
    Press("HIDE");
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(engine::TimeScale(), 0.5f);
    using enum ControlPanelEvent;
    EXPECT_EQ(probe.events, (Events{Show, ChangePage, ChangePage, Hide}));
}

TEST_F(PanelTest, ListsActivePagesInLabelOrderTwoToARow) {
    // The order ignores case: by plain character codes Banana would come before apple. On the 768
    // by 1024 screen apple and Banana share the row at y 82, and cherry starts the next one at
    // about y 159.
    for (const char* name : {"cherry", "Banana", "apple"}) AddProbe(name);
    AddProbe("asleep", false);
    ControlPanel& panel = ControlPanel::Create();
    Step(3);
    panel.Show();
    Step();

    EXPECT_FALSE(Find("asleep"));
    EXPECT_NEAR(RectOf("apple").width, 0.4525f * 768, 1);
    EXPECT_NEAR(RectOf("apple").y, 0.08f * 1024, 2);
    EXPECT_NEAR(RectOf("Banana").x, 0.4575f * 768, 2);
    EXPECT_NEAR(RectOf("cherry").y, 0.155f * 1024, 3);
}

TEST_F(PanelTest, ALongListScrollsByItsBarAndByTheWheel) {
    // Numbers from 10 to 59 all have two digits, so label order is also number order. Fifty pages
    // make 25 rows about 77 pixels apart, some 1,900 pixels in all, which cannot fit on a screen
    // of 1024.
    for (int i = 10; i < 60; ++i) AddProbe("Page " + std::to_string(i));
    Open("");
    EXPECT_TRUE(Find("Page 10") && !Find("Page 59"));
    Drag({740, 900}, {740, 20});
    EXPECT_TRUE(!Find("Page 10") && Find("Page 59"));
    Screenshot("panel_scrolled");
    engine::input::QueueWheel(30);
    Step(2);
    EXPECT_TRUE(Find("Page 10"));
}

TEST_F(PanelTest, OnlyAFullSceneLoadRegistersThePagesAgain) {
    Probe& kept = AddProbe("Kept");
    engine::scenes::KeepAcrossLoads(kept.node());
    engine::scenes::Register("Extra", [] { AddProbe("Extra"); });
    engine::scenes::Register("Next", [] {});
    ControlPanel& panel = ControlPanel::Create();
    Step(3);
    panel.ChangePage(panel.drawers().at(0).get());

    // An additive load adds its page, but neither calls Init again on the kept one nor leaves the
    // current page. The full load further down does both, and drops Extra along with its scene.
    engine::scenes::LoadAdditive("Extra");
    Step();
    EXPECT_EQ(panel.drawers().size(), 2u);
    EXPECT_EQ(kept.inits, 1);
    EXPECT_TRUE(panel.IsControlPanelDrawerCurrent(kept));

    engine::scenes::Load("Next");
    Step();
    EXPECT_EQ(panel.drawers().size(), 1u);
    EXPECT_EQ(kept.inits, 2);
    EXPECT_EQ(panel.currentDrawer(), nullptr);
}

TEST_F(PanelTest, OneGroupIsExpandedAtATime) {
    AddProbe("Plain");
    Probe& advert = AddProbe("Advert");
    ControlPanel& panel = ControlPanel::Create(ControlPanelSettings{.showGroups = true});
    Step(3);
    panel.SetControlPanelDrawerGroup(advert, "Money");
    panel.SetControlPanelDrawerCustomLabel(advert, "Banners");
    panel.Show();
    Step();

    Press("[Common]");
    EXPECT_TRUE(Find("Plain") && !Find("Banners"));
    Screenshot("panel_groups");
    Press("[Money]");
    EXPECT_TRUE(!Find("Plain") && Find("Banners"));
    // Pressing the heading of the group that is already open closes it, so it is possible for no
    // group to be expanded.
    Press("[Money]");
    EXPECT_FALSE(Find("Banners"));
}

TEST_F(PanelTest, SurvivesAPageThatThrowsOrIsDestroyed) {
    Probe& probe = AddProbe("Probe");
    Open("probe");
    Press("Break");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"broken page"});
    // The page is destroyed while it is still the current one, so BACK and HIDE have to work
    // without it.
    probe.Destroy();
    Step(2);
    Press("BACK");
    Press("HIDE");
    EXPECT_FALSE(ControlPanel::Instance->visible());
    EXPECT_THROW(OpenControlPanelPage("probe"), std::invalid_argument);
}

TEST(CP, WritesJsonForReadingWithBareQuotes) {
    const engine::OrderedJson record = {{"state", "Ready"}, {"said", "a \"word\""}};
    // The quotes inside the text stay unescaped, so the result is for people to read and cannot be
    // parsed again. The flag chooses between one line and an indent of two spaces.
    EXPECT_EQ(CP::ObjectToJson(record, false), R"({"state":"Ready","said":"a "word""})");
    EXPECT_EQ(CP::ObjectToJson(record, true), "{\n  \"state\": \"Ready\",\n  \"said\": \"a \"word\"\"\n}");
}

}  // namespace

/*
 * Finds components that offer developer pages, keeps a record of each, sorts the records into
 * groups and shows them on an overlay that stops game time. Start searches once and launches two
 * routines: one finishes the setup and closes the panel, the other waits for the opening touch.
 * The component's enabled flag doubles as the open state, which Show and Hide test first. _drawers
 * owns the records, while the groups and the current page only point to them, so those pointers
 * must be dropped before records are destroyed.
 */
#include "support/devpanel/control_panel.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "support/devpanel/type_name.h"

namespace {

// Over every other overlay.
constexpr int kOverlayOrder = 10000;
// The count must match exactly: two or four touches do not open the panel.
constexpr size_t kOpeningFingers = 3;
constexpr char kDefaultGroup[] = "Common";

}  // namespace

ControlPanel::Drawer::Drawer(engine::Component& page, int id)
    : component(&page),
      cpDrawer(dynamic_cast<IControlPanelDrawer*>(&page)),
      cpEventHandler(dynamic_cast<IControlPanelEventHandler*>(&page)),
      id(id) {
    const std::string fullName = TypeName(typeid(page));
    // Keeps the part after the last colon: a type called tools::Page is shown as Page in the
    // label, while name keeps the full form.
    typeName = engine::Split(fullName, ':').back();
    name = fmt::format("{} ({})", page.node().name(), fullName);
    label = fmt::format("{}\n<{}>", page.node().name(), typeName);
}

ControlPanel& ControlPanel::Create(std::optional<ControlPanelSettings> settings) {
    ControlPanel& panel = engine::Node::Create("ControlPanel").Add<ControlPanel>();
    // Assigned only after Add has returned, so nothing that runs inside Add, such as the
    // constructor, may depend on these settings.
    panel.settings = settings.value_or(ControlPanelSettings());
    return panel;
}

ControlPanel::ControlPanel()
    : layer(
          kOverlayOrder, [this] { return setup && isRunning(); }, [this] { OnGUI(); }) {}

ControlPanel::~ControlPanel() {
    // The events are static and outlive the panel, and the handlers capture this. Left subscribed,
    // they would be called on a destroyed panel.
    onShow.Unsubscribe(showForward);
    onHide.Unsubscribe(hideForward);
    onChangePage.Unsubscribe(changePageForward);
    engine::scenes::Loaded().Unsubscribe(sceneLoaded);
    if (Instance == this) Instance = nullptr;
}

void ControlPanel::OnCreate() {
    if (Instance) engine::LogError("A ControlPanel instance already exists");
    // A second panel is logged as an error but still becomes Instance. The destructor therefore
    // clears the pointer only if it is its own.
    Instance = this;
    engine::scenes::KeepAcrossLoads(node());
}

void ControlPanel::Start() {
    LoadLook();
    showForward = onShow.Subscribe([this] { OnShow.Raise(); });
    hideForward = onHide.Subscribe([this] { OnHide.Raise(); });
    changePageForward = onChangePage.Subscribe([this] { OnChangePage.Raise(); });
    SetDrawerRect();
    Search();
    if (settings.searchOnSceneLoad) {
        sceneLoaded =
            engine::scenes::Loaded().Subscribe([this](const std::string& scene) { OnSceneLoaded(scene); });
    }
    StartRoutine(TouchesCR());
    StartRoutine(FinishSetup());
}

engine::Routine ControlPanel::FinishSetup() {
    co_await engine::NextFrame();
    setup = true;
    // Disabling is what closes the panel. Until then visible() is true, so TouchesCR ignores
    // touches during setup.
    SetEnabled(false);
}

engine::Routine ControlPanel::TouchesCR() {
    while (true) {
        if (!visible() && engine::input::RawTouches().size() == kOpeningFingers) {
            engine::Guarded([this] { Show(); });
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}

void ControlPanel::OnSceneLoaded(const std::string& scene) {
    // The newly loaded scene is current after a full load, but not after an additive one, whose
    // pages simply join the existing list.
    const bool additive = scene != engine::scenes::CurrentName();
    if (!additive) {
        // The current page and the groups point into _drawers, so they are reset before it is
        // emptied. A page that survived the load is then registered afresh by Search, with a new
        // id, the default label and group, and another Init.
        BackToTopMenu();
        groupDic.clear();
        _drawers.clear();
        currentGroupName.reset();
    }
    Search();
}

void ControlPanel::SetDrawerRect() {
    // The paddings are fractions of the screen height. If the three top parts add up to 0.2 and
    // the bottom padding is 0.1, a screen 1000 high gives an area that starts at 200 and is 700
    // tall.
    const float top = settings.TopPadding + settings.NavigationButtonHeight + settings.VerticalSpace;
    const auto height = static_cast<float>(engine::screen::Height());
    _drawerRect = {0, top * height, static_cast<float>(engine::screen::Width()),
                   (1 - top - settings.BottomPadding) * height};
}

void ControlPanel::Show() {
    if (visible()) return;
    // Measured again at each opening, since the screen size may have changed since Start.
    SetDrawerRect();
    SetEnabled(true);
    capture.emplace();
    // Saved before time is stopped. The early return matters here: a second Show would save 0, and
    // Hide would then leave the game frozen.
    timeScale = engine::TimeScale();
    engine::SetTimeScale(0);
    TriggerEvent(ControlPanelEvent::Show);
}

void ControlPanel::Hide() {
    if (!visible()) return;
    // Handlers hear of the closing while time is still stopped and input is still captured.
    TriggerEvent(ControlPanelEvent::Hide);
    engine::SetTimeScale(timeScale);
    capture.reset();
    SetEnabled(false);
}

void ControlPanel::ChangePage(const Drawer* page) {
    // Set before the event, so that handlers asking for the current page get the new one.
    _currentDrawer = page;
    TriggerEvent(ControlPanelEvent::ChangePage);
}

void ControlPanel::TriggerEvent(ControlPanelEvent event) {
    // By index, since a handler may search for more pages.
    for (size_t i = 0; i < _drawers.size(); ++i) {
        // Refers to the record itself, not to its slot in the vector, so it stays valid if a
        // handler's search adds or reorders pages.
        const Drawer& drawer = *_drawers[i];
        // The component handle is tested first because the role pointer dangles once the page is
        // destroyed.
        if (drawer.component && drawer.cpEventHandler) drawer.cpEventHandler->OnEvent(event);
    }
    switch (event) {
        case ControlPanelEvent::Show: return onShow.Raise();
        case ControlPanelEvent::Hide: return onHide.Raise();
        case ControlPanelEvent::ChangePage: return onChangePage.Raise();
    }
}

void ControlPanel::Search() {
    for (engine::Component* component : engine::scenes::FindAll<engine::Component>()) {
        const auto* page = dynamic_cast<IControlPanelDrawer*>(component);
        const bool eligible = settings.searchInactiveObjects || component->node().activeInTree();
        if (page && eligible && !Find(*page)) Register(*component);
    }
    const auto byLabel = [](const auto& a, const auto& b) {
        return engine::DictionaryLess(a->label, b->label);
    };
    // The sorts are stable, so pages with equal labels keep their earlier order.
    for (Group& group : groupDic) std::ranges::stable_sort(group.pages, byLabel);
    std::ranges::stable_sort(groupDic, engine::DictionaryLess, &Group::name);
    std::ranges::stable_sort(_drawers, byLabel);
}

void ControlPanel::Register(engine::Component& page) {
    // Each record has its own allocation, so pointers held by groups and _currentDrawer survive
    // growth and sorting of _drawers.
    const Drawer& drawer = *_drawers.emplace_back(std::make_unique<Drawer>(page, ++lastDrawerId));
    GroupNamed(kDefaultGroup).pages.push_back(&drawer);
    // Init comes last, when the page can already be found, so it may set its own label or group
    // from there.
    drawer.cpDrawer->Init({});
}

ControlPanel::Drawer* ControlPanel::Find(const IControlPanelDrawer& page) const {
    for (const auto& drawer : _drawers) {
        // Records of destroyed pages are passed over, so a new page at a reused address is not
        // mistaken for the old one.
        if (drawer->component && drawer->cpDrawer == &page) return drawer.get();
    }
    return nullptr;
}

ControlPanel::Group& ControlPanel::GroupNamed(const std::string& name) {
    const auto group = std::ranges::find(groupDic, name, &Group::name);
    // The reference is good only until another group is added, which may move the vector's
    // contents.
    return group != groupDic.end() ? *group : groupDic.emplace_back(Group{name});
}

void ControlPanel::SetControlPanelDrawerCustomLabel(const IControlPanelDrawer& page, std::string label) {
    if (Drawer* drawer = Find(page)) drawer->SetCustomLabel(std::move(label));
}

void ControlPanel::SetControlPanelDrawerGroup(const IControlPanelDrawer& page, const std::string& group) {
    const Drawer* drawer = Find(page);
    if (!drawer) return;
    // Removing the page everywhere first keeps it in a single group. A group left without pages
    // stays in the list.
    for (Group& old : groupDic) std::erase(old.pages, drawer);
    GroupNamed(group).pages.push_back(drawer);
}

bool ControlPanel::IsControlPanelDrawerCurrent(const IControlPanelDrawer& page) const {
    // The null test is needed: with the list shown and an unregistered page, both sides would be
    // null and compare equal.
    return _currentDrawer && _currentDrawer == Find(page);
}

bool ControlPanel::HasPageOfType(const std::type_info& type) const {
    return std::ranges::any_of(_drawers, [&](const auto& drawer) {
        const engine::Component* page = drawer->component.get();
        // A destroyed page leaves a null handle, which must be ruled out before typeid reads the
        // object.
        return page && typeid(*page) == type;
    });
}

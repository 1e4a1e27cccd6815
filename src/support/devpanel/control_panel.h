// The developer panel: a full-screen list of the pages that components offer (control_panel_drawer.h). It
// opens on a three-finger touch, and while it is open game time stands still and the game gets no input.
//
// The game never creates one, so `Instance` is null in play. Tools reach it through open_page.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/event.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/node.h"
#include "support/devpanel/control_panel_drawer.h"
#include "support/devpanel/control_panel_settings.h"

class ControlPanel : public engine::Component {
public:
    // What the panel knows of a page. The two roles are valid only while `component` is.
    struct Drawer {
        Drawer(engine::Component& page, int id);
        void SetCustomLabel(std::string text) { label = std::move(text); }

        engine::Handle<engine::Component> component;
        IControlPanelDrawer* cpDrawer = nullptr;
        IControlPanelEventHandler* cpEventHandler = nullptr;
        std::string typeName;
        std::string name;
        std::string label;
        int id = 0;
    };

    static inline ControlPanel* Instance = nullptr;
    // Raised after the pages have heard of the event. Main thread only.
    static inline engine::Event<> onShow, onHide, onChangePage;

    // The panel starts closed, and is ready after two frames.
    static ControlPanel& Create(std::optional<ControlPanelSettings> settings = {});

    ControlPanel();
    ~ControlPanel() override;

    void Show();
    void Hide();
    bool visible() const { return enabled(); }
    bool isReady() const { return setup; }
    const engine::Rect& drawerRect() const { return _drawerRect; }
    // Null while the list is shown.
    const Drawer* currentDrawer() const { return _currentDrawer; }

    // Registers the pages that are new, and sorts.
    void Search();
    const std::vector<std::unique_ptr<Drawer>>& drawers() const { return _drawers; }
    // Null goes back to the list.
    void ChangePage(const Drawer* page);

    // These two do nothing for a page that is not registered.
    void SetControlPanelDrawerCustomLabel(const IControlPanelDrawer& page, std::string label);
    void SetControlPanelDrawerGroup(const IControlPanelDrawer& page, const std::string& group);

    bool IsControlPanelDrawerCurrent(const IControlPanelDrawer& page) const;

    // Of exactly this type.
    template <typename T>
    bool DoesControlPanelDrawerExist() const {
        return HasPageOfType(typeid(T));
    }

    // The static events, forwarded for as long as this panel lives.
    engine::Event<> OnShow, OnHide, OnChangePage;
    ControlPanelSettings settings;

protected:
    void OnCreate() override;
    void Start() override;

private:
    struct Group {
        std::string name;
        std::vector<const Drawer*> pages;
    };

    engine::Routine FinishSetup();
    engine::Routine TouchesCR();
    void OnSceneLoaded(const std::string& scene);
    void Register(engine::Component& page);
    Drawer* Find(const IControlPanelDrawer& page) const;
    Group& GroupNamed(const std::string& name);
    bool HasPageOfType(const std::type_info& type) const;
    void TriggerEvent(ControlPanelEvent event);
    void SetDrawerRect();
    void BackToTopMenu() { _currentDrawer = nullptr; }

    // control_panel_gui.cpp
    void LoadLook();
    void OnGUI();
    void DrawNavigation();
    void DrawPage();
    void DrawPageList();
    void DrawGroup(Group& group);
    void DrawGrid(const std::vector<const Drawer*>& pages);

    engine::gui::Layer layer;
    std::optional<engine::input::Capture> capture;
    std::shared_ptr<engine::Texture> background;
    float timeScale = 1;
    engine::Vec2 scrollPos{0};
    bool setup = false;
    std::vector<std::unique_ptr<Drawer>> _drawers;
    std::vector<Group> groupDic;
    std::optional<std::string> currentGroupName;
    const Drawer* _currentDrawer = nullptr;
    engine::Rect _drawerRect;
    int lastDrawerId = 0;
    engine::Subscription showForward = 0, hideForward = 0, changePageForward = 0, sceneLoaded = 0;
};

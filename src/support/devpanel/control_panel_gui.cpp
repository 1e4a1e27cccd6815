/*
 * Draws the developer panel on each GUI pass: a background, a row of navigation buttons, and below
 * it either the open page or the list of pages. OnGUI sets the page rectangle first, since both
 * the page and the list are laid out on it. _currentDrawer decides which of the two appears, and
 * the buttons ask ChangePage for another one, with null for the list. Sizes come from the settings
 * as fractions of the screen and become pixels here.
 */
#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"

namespace gui = engine::gui;

namespace {

constexpr float kPageFontSize = 0.015f;
constexpr float kGroupFontScale = 1.75f;
constexpr float kGroupHeightScale = 1.25f;

// On a screen of 1000 by 2000, OfScreen(0.5f, 0.1f) gives 500 by 100 times 2, so 500 by 200
// pixels.
gui::Size OfScreen(float width, float height) {
    return {width * engine::screen::Width(), height * engine::screen::Height()};
}

bool Button(std::string_view text, float width, float height) {
    return gui::Button(text, OfScreen(width, height));
}

void SpaceDown(float fraction) {
    gui::Space(OfScreen(0, fraction).height);
}

// Changes the current skin, not one button, so the look stays for later buttons until the next
// call. Each drawing step therefore sets its own.
void SetButtonText(float size, engine::Color color) {
    gui::CurrentSkin().button.fontSize = CP::FontSize(size);
    gui::CurrentSkin().button.textColor = color;
}

}  // namespace

void ControlPanel::LoadLook() {
    // One opaque pixel is enough, because OnGUI stretches it over the whole screen.
    const engine::Image slate = {.width = 1, .height = 1, .pixels = {28, 32, 42, 255}};
    background = std::make_shared<engine::Texture>("ControlPanel/UI/Background", slate);
}

void ControlPanel::OnGUI() {
    SetDrawerRect();
    const gui::Size screen = OfScreen(1, 1);
    gui::CurrentSkin().scrollBarWidth = settings.ScrollBarSize * screen.width;
    gui::DrawTexture({0, 0, screen.width, screen.height}, background);

    SpaceDown(settings.TopPadding);
    DrawNavigation();
    SpaceDown(settings.VerticalSpace);
    if (_currentDrawer) {
        DrawPage();
    } else {
        DrawPageList();
    }
}

void ControlPanel::DrawNavigation() {
    SetButtonText(settings.NavigationFontSize(), engine::kWhite);
    const gui::Row row;
    if (Button("HIDE", settings.NavigationButtonWidth, settings.NavigationButtonHeight)) {
        if (!visible()) {
            engine::LogInfo("CONTROLS PANELS: Not enabled, but showing???");
            SetEnabled(true);
        }
        Hide();
    }
    // OnGUI tests _currentDrawer again after this method returns, so a change made here already
    // decides what the same pass draws below.
    if (_currentDrawer && Button("BACK", settings.NavigationButtonWidth, settings.NavigationButtonHeight)) {
        ChangePage(nullptr);
    }
}

void ControlPanel::DrawPage() {
    // Drops the button sizes, colours and scroll bar width that the panel set for itself, so that
    // they don't leak into the page. It has to come before the font size, which it would otherwise
    // wipe out.
    gui::CurrentSkin() = {};
    gui::CurrentSkin().SetFontSize(CP::FontSize(kPageFontSize));
    const gui::Area area(_drawerRect);
    // A page whose component is gone draws nothing, while the navigation row stays usable.
    if (_currentDrawer->component) _currentDrawer->cpDrawer->Draw(_drawerRect);
}

void ControlPanel::DrawPageList() {
    const gui::ScrollView view(scrollPos, {_drawerRect.width, _drawerRect.height});
    if (settings.showGroups) {
        // The size is read anew on each round, so a press that changes the list of groups during
        // the loop does not leave a stale end.
        for (size_t i = 0; i < groupDic.size(); ++i) DrawGroup(groupDic[i]);
        return;
    }
    std::vector<const Drawer*> pages;
    for (const auto& drawer : _drawers) pages.push_back(drawer.get());
    DrawGrid(pages);
}

void ControlPanel::DrawGroup(Group& group) {
    std::erase_if(group.pages, [](const Drawer* page) { return !page->component; });
    SetButtonText(settings.FontSize * kGroupFontScale, CP::kYellow);
    if (Button("[" + group.name + "]", settings.MinButtonWidth() * 3,
               settings.ButtonHeight * kGroupHeightScale)) {
        // At most one group is open: pressing the open group's heading closes it, and pressing
        // another heading moves the opening there. The test below sees the new value in the same
        // pass.
        currentGroupName = currentGroupName == group.name ? std::nullopt : std::optional(group.name);
    }
    SpaceDown(settings.VerticalSpace);
    if (currentGroupName == group.name) {
        DrawGrid(group.pages);
        SpaceDown(settings.VerticalSpace);
    }
}

void ControlPanel::DrawGrid(const std::vector<const Drawer*>& pages) {
    SetButtonText(settings.FontSize, engine::kWhite);
    // At least one column, because a step of zero would keep the row loop from ever ending.
    const auto columns = static_cast<size_t>(std::max(settings.NumColumns, 1));
    const Drawer* pressed = nullptr;
    for (size_t first = 0; first < pages.size(); first += columns) {
        {
            const gui::Row row;
            // Five pages in two columns give the rows 0 to 1, 2 to 3 and 4 alone; the smaller
            // bound keeps the last row inside the list.
            for (size_t i = first; i < std::min(first + columns, pages.size()); ++i) {
                if (i > first) gui::Space(OfScreen(settings.HorizontalSpace(), 0).width);
                if (Button(pages[i]->label, settings.ButtonWidth(), settings.ButtonHeight))
                    pressed = pages[i];
            }
        }
        if (first + columns <= pages.size()) SpaceDown(settings.VerticalSpace);
    }
    // Only now, since the pages that hear of the change may rearrange the list.
    if (pressed) ChangePage(pressed);
}

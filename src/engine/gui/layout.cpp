/*
 * Hands out the places of elements and turns them into items of the library. An element asks
 * NextCell or NextFillingCell for a cell, then passes it to Occupy, which moves the layout on past
 * it. Row, Area and ScrollView open a scope in their constructor and close it in their destructor,
 * so they must end in the reverse order. All of them work on the one shared state, which lasts for
 * a pass.
 */
#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <algorithm>

#include "engine/gui/internal.h"
#include "engine/input.h"

namespace engine::gui {

using namespace internal;

constexpr float kWheelStepsPerPage = 10;

PassState internal::state;

Rect internal::NextCell(Size size, Size content) {
    // The first element of a row stays where the group began; joining it to the line would put it
    // beside whatever came before the row.
    if (state.inRow && !state.rowIsEmpty) ImGui::SameLine();
    state.rowIsEmpty = false;
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const float room = ImGui::GetContentRegionAvail().x;
    const float width = size.width > 0 ? size.width : state.inRow ? content.width : room;
    const float height = size.height > 0 ? size.height : content.height;
    return {corner.x, corner.y, std::max(std::min(width, room), 1.0f), std::max(height, 1.0f)};
}

Rect internal::NextFillingCell(Size size) {
    const float left = std::max(ImGui::GetContentRegionAvail().y, 1.0f);
    // A height of 0 stays 0 here, and NextCell then takes the content height, which is all that is
    // left.
    size.height = std::min(size.height, left);
    return NextCell(size, {ImGui::GetContentRegionAvail().x, left});
}

bool internal::Occupy(const Rect& cell, bool tappable) {
    if (!tappable) {
        ImGui::Dummy({cell.width, cell.height});
        return false;
    }
    // The button has an empty label, so this number alone identifies it. Disabled buttons use one
    // up too, which keeps later ids unchanged when enabling changes.
    ImGui::PushID(state.nextId++);
    ImGui::BeginDisabled(!state.enabled);
    const bool tapped = ImGui::InvisibleButton("", {cell.width, cell.height});
    ImGui::EndDisabled();
    ImGui::PopID();
    return tapped;
}

void Skin::SetFontSize(int size) {
    for (Style* style : {&label, &button, &box, &toggle, &textField, &textArea}) style->fontSize = size;
}

Row::Row() {
    ImGui::BeginGroup();
    // A single flag and not a depth, so rows must not be nested.
    state.inRow = true;
    state.rowIsEmpty = true;
}

Row::~Row() {
    state.inRow = false;
    ImGui::EndGroup();
}

Area::Area(const Rect& rect) {
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    ImGui::SetNextWindowScroll({0, 0});
    ImGui::BeginChild(static_cast<ImGuiID>(++state.nextId), {rect.width, rect.height}, false, kFixedWindow);
}

Area::~Area() {
    ImGui::EndChild();
}

ScrollView::ScrollView(Vec2& scroll, Size size) {
    const Rect cell = NextFillingCell(size);
    ImGui::GetStyle().ScrollbarSize = state.skin.scrollBarWidth;
    ImGui::SetNextWindowScroll({0, scroll.y});
    ImGui::BeginChild(static_cast<ImGuiID>(++state.nextId), {cell.width, cell.height});
    // Reads the position back after the library has limited it to the content. A wheel step
    // changes only the caller's value, which takes effect in the next pass: in a view 300 high,
    // one step turns 100 into 70.
    scroll.y = ImGui::GetScrollY();
    if (const float steps = input::WheelSteps(); steps != 0) {
        scroll.y = std::max(scroll.y - steps * cell.height / kWheelStepsPerPage, 0.0f);
    }
}

ScrollView::~ScrollView() {
    ImGui::EndChild();
}

Skin& CurrentSkin() {
    return state.skin;
}

void SetEnabled(bool enabled) {
    state.enabled = enabled;
}

void SetContentColor(Color color) {
    state.contentColor = color;
}

Color ContentColor() {
    return state.contentColor;
}

void Space(float pixels) {
    if (pixels > 0) Occupy(NextCell(state.inRow ? Size{pixels, 1} : Size{1, pixels}, {}));
}

const std::vector<Element>& ShownElements() {
    return state.shown;
}

}  // namespace engine::gui

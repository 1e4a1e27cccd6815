/*
 * Lets the user edit strings and whole numbers in place. TextField and TextArea choose a cell and
 * hand it to Edit, where the library's input item takes up that cell itself, without Occupy.
 * IntField is a TextField over the number's text.
 */
#include <algorithm>

#include "engine/gui/internal.h"
#include "engine/text.h"

namespace engine::gui {

using namespace internal;

namespace {

int GrowBuffer(ImGuiInputTextCallbackData* data) {
    // Resizing may move the characters, so the library must be given the new address.
    auto& text = *static_cast<std::string*>(data->UserData);
    text.resize(data->BufTextLen);
    data->Buf = text.data();
    return 0;
}

bool Edit(std::string& text, const Rect& cell, const Style& style, bool multiline) {
    const float pixels = FontPixels(style);
    // Makes a single-line frame as tall as its cell: text of 16 in a cell of 40 gets 12 above and
    // below.
    const float paddingY = multiline ? style.padding.top : std::max((cell.height - pixels) / 2, 0.0f);
    ImFont* font = FontFor(pixels);
    // Must precede PushFont, which works out the current text size from this scale.
    font->Scale = pixels / font->FontSize;
    ImGui::PushFont(font);
    ImGui::PushID(state.nextId++);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {style.padding.left, paddingY});
    ImGui::PushStyleColor(ImGuiCol_Text, TextColor(style));
    ImGui::BeginDisabled(!state.enabled);
    ImGui::GetStyle().ScrollbarSize = state.skin.scrollBarWidth;
    ImGui::SetNextItemWidth(cell.width);

    constexpr ImGuiInputTextFlags kFlags = ImGuiInputTextFlags_CallbackResize;
    // The extra one is the terminating zero, which a string stores beyond its capacity.
    const size_t capacity = text.capacity() + 1;
    const bool changed = multiline
                             ? ImGui::InputTextMultiline("", text.data(), capacity, {cell.width, cell.height},
                                                         kFlags, GrowBuffer, &text)
                             : ImGui::InputText("", text.data(), capacity, kFlags, GrowBuffer, &text);

    ImGui::EndDisabled();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::PopID();
    ImGui::PopFont();
    Record(cell, text);
    return changed;
}

}  // namespace

bool TextField(std::string& text, Size size) {
    const Style& style = state.skin.textField;
    return Edit(text, NextCell(size, Measure(text, style, 0)), style, false);
}

bool TextArea(std::string& text, Size size) {
    return Edit(text, NextFillingCell(size), state.skin.textArea, true);
}

bool IntField(int& value, Size size) {
    std::string text = std::to_string(value);
    if (!TextField(text, size)) return false;
    // Text that yields no number sets 0 and still counts as a change.
    value = ParseInt(text).value_or(0);
    return true;
}

}  // namespace engine::gui

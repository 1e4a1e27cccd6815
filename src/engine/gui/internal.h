// Shared by the GUI's own files, and the only header that shows Dear ImGui.
#pragma once

#include <imgui/imgui.h>

#include "engine/gui/gui.h"

namespace engine::gui::internal {

struct PassState {
    Skin skin;
    Color contentColor = {1, 1, 1, 1};
    bool enabled = true;
    bool inRow = false;
    bool rowIsEmpty = true;
    int nextId = 0;  // elements are told apart by their order, since their texts change and repeat
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Element> shown;
};
extern PassState state;

// The gap that every element leaves inside its cell, so that fractions adding up to 1 fill a row exactly.
inline constexpr float kMargin = 1.5f;

inline constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                                 ImGuiWindowFlags_NoBackground |
                                                 ImGuiWindowFlags_NoScrollWithMouse;

// layer.cpp
ImFont* FontFor(float pixels);

// layout.cpp
// Moves to the place of the next element and fills in its free dimensions from `content`.
Rect NextCell(Size size, Size content);
// The same for an element that takes all the height that is left.
Rect NextFillingCell(Size size);
// Takes up the cell, and gives true when it was tapped.
bool Occupy(const Rect& cell, bool tappable = false);

// text.cpp
enum class Align { TopLeft, Left, Centre };
float FontPixels(const Style& style);
ImU32 Pack(Color color);
ImU32 TextColor(const Style& style);
// Includes the padding. A width of 0 does not wrap.
Size Measure(std::string_view text, const Style& style, float width);
void PaintText(const Rect& cell, std::string_view text, const Style& style, Align align);
void Record(const Rect& cell, std::string_view text);

}  // namespace engine::gui::internal

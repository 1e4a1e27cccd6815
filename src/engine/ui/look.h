// Standard-UI controls in the game's look, so that every page over the game matches it.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"

namespace engine::ui {

inline constexpr Color kInk = Color::FromBytes(28, 42, 77);
inline constexpr Color kFaintInk = Color::FromBytes(107, 120, 145);
inline constexpr Color kPaper = Color::FromBytes(255, 248, 232);
inline constexpr Color kTile = Color::FromBytes(243, 223, 182);
inline constexpr Color kAccent = Color::FromBytes(46, 124, 173);
inline constexpr Color kGo = Color::FromBytes(63, 174, 73);
inline constexpr Color kDim = Color::FromBytes(14, 22, 40, 200);

inline constexpr TextStyle kTitleStyle{.fontSize = 46, .colour = kInk};
inline constexpr TextStyle kBodyStyle{.fontSize = 30, .colour = kInk};
inline constexpr TextStyle kParagraphStyle{30, kInk, Align::Start, Align::Start};
inline constexpr TextStyle kNoteStyle{.fontSize = 22, .colour = kFaintInk};

// A cream plate, or in any other colour a plain one.
Image& AddPanel(Element& parent, const Layout& where, Color colour = kPaper);

// A rounded button with a white caption. `onClick` may be empty.
Button& AddButton(Element& parent, const Layout& where, std::string name, std::string caption,
                  std::function<void()> onClick = {}, Color colour = kAccent);

// A round cross named "close" in the parent's top right corner.
Button& AddCloseButton(Element& parent, std::function<void()> onClick);

// Dims the game and puts a panel in the middle of the screen.
Image& AddDialog(Canvas& canvas, Vec2 size);

}  // namespace engine::ui

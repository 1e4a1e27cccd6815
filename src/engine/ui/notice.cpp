/*
 * Builds the whole dialog in the constructor and shows it at once; closing it merely deactivates
 * the canvas, which is also what isShown() reads.
 */
#include "engine/ui/notice.h"

#include "engine/ui/look.h"

namespace engine::ui {
namespace {

constexpr int kAboveEveryPage = 10'000;
constexpr Vec2 kDialogSize{620, 480};

}  // namespace

Notice::Notice(const std::string& title, const std::string& message) : canvas_({.order = kAboveEveryPage}) {
    Image& dialog = AddDialog(canvas_, kDialogSize);
    dialog.Add<Text>(TopStrip(40, 70, 40), title, kTitleStyle);
    dialog.Add<Text>(Inset(50, 130, 50, 150), message, kParagraphStyle);
    // Holds `this`, so the notice has to stay at its address while the canvas can call it.
    const auto close = [this] { canvas_.SetActive(false); };
    AddButton(dialog, BottomStrip(45, 90, 170), "close", "OK", close);
    canvas_.onBack.Subscribe(close);
    canvas_.SetActive(true);
}

}  // namespace engine::ui

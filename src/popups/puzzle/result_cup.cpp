/*
 * Keeps one cup picture for the result pages; BuildResultCup must run before it is shown or
 * hidden.
 */
#include "popups/puzzle/result_cup.h"

#include "popups/popup.h"

namespace Popup {
namespace {

NuiPicture* cup = nullptr;

}  // namespace

void BuildResultCup() {
    cup = Ui().Picture({.id = "resultcup", .frame = "Result Cup.png"});
}

void HideResultCup() {
    Hide({cup});
}

void ShowResultCup(float y) {
    Show(cup, {.y = y});
}

}  // namespace Popup

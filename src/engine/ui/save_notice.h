// The strip that tells the player, for as long as it lasts, that progress cannot be saved and why. It lies
// over every page but is not modal: play goes on beneath it, and a tap on it reaches the game as well. It is
// one button named "SaveNotice", which does nothing, so that scripts and tests can see it.
//
// The engine has no words of its own for it: the game gives them, from its table of texts, through
// SetSavingProblemWording.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/prefs.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

// Gives no words while the game's texts are not yet loaded; the notice waits for them.
using SavingProblemWording = std::function<std::optional<std::string>(prefs::SavingProblem problem)>;
void SetSavingProblemWording(SavingProblemWording wording);

class SaveNotice {
public:
    SaveNotice();

    // Shows the words for the problem, or takes the notice down when there is none.
    void Follow(prefs::SavingProblem problem);
    bool isShown() const { return canvas_.isActive(); }

private:
    Canvas canvas_;
    Text* message_ = nullptr;
    prefs::SavingProblem shown_ = prefs::SavingProblem::None;
};

}  // namespace engine::ui

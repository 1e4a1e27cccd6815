// Which cryptic clues have had their simple wording paid for. Nothing here is saved.
#pragma once

#include <array>
#include <cstdint>

namespace PlayerProgress {

// At puzzle x 40 + direction x 20 + clue.
inline std::array<std::uint16_t, 4000> CrypticPaidForSimple{};

// The selected clue. The direction is 0 across and 1 down; the clue is its index in that list.
inline int currentpuzzle = 0;
inline int currentisacrossordown = 0;
inline int currentcluenum = 0;
inline bool showingcrypticclue = false;

// The clue last touched, by the number in its square.
inline int lastcluenumber = 0;
inline bool lasthorizontalhighlight = false;

void SetLastClueSelectedData(bool across, int cluenumber);
// Selects a clue and says whether to show its cryptic wording. A paid clue changes wording at every call.
bool ShowCrypticOrSimple(int puzzle, int acrossordown, int clue);
bool HasPlayerPaidForSimpleClue();
// Records the payment for the selected clue and shows the clue again.
void SetPaidForSimple();

}  // namespace PlayerProgress

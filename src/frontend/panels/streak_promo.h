// The start menu's streak button, whose controls belong to the grid.
#pragma once

#include <array>

namespace FrontEnd {

// Of the big digit pictures 0 to 9.
inline constexpr std::array<float, 10> streaknumberwidth{248, 141, 258, 258, 234, 270, 266, 209, 248, 222};

// Shows it with the current streak, up to 999.
void TurnOnPromoStreakOnFrontEnd();

}  // namespace FrontEnd

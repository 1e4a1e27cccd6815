// The hints of the kinds that are answered from a pool of tiles. hints.h charges for them.
#pragma once

namespace Titles {

void BinForCrosswords();
void BinForClimber();

// False when there was nothing to reveal.
bool RevealALetterForCrosswords();
bool RevealALetterForClimber();

}  // namespace Titles

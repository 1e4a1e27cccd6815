// Draws the frames of a table.
#pragma once

#include <vector>

#include "assetgen/table.h"

namespace assetgen {

// One picture for each frame, of the size at the same index, with its edges bled. The frames are drawn in
// parallel. Throws when one cannot be drawn, or comes out empty without being the drawing "Nothing".
std::vector<Picture> RenderFrames(const Table& table, const std::vector<Size>& pixels);

// The same at one pixel to the unit.
std::vector<Picture> RenderFrames(const Table& table);

// Bounds the threads that draw frames, which are otherwise as many as the cores, up to four.
void SetThreads(int count);

}  // namespace assetgen

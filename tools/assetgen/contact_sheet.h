// Labelled pages of frames, for a person to look over.
#pragma once

#include <vector>

#include "assetgen/table.h"

namespace assetgen {

// Shows the frames at their own size, each on a patch that marks its bounds; very large ones are reduced.
std::vector<Picture> ContactSheets(const Table& table);

}  // namespace assetgen

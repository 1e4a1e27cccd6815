// A table of frames (assets/atlases/*.txt): what each frame is called, how large it is and what draws it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/drawings.h"

namespace assetgen {

struct Frame {
    std::string name;
    Size size;
    std::string drawing;
    Variables parameters;
};

struct Table {
    Size sheet;   // in the units that the description states
    Size pixels;  // of the picture, which may be finer or coarser
    std::vector<Frame> frames;
    Drawings drawings;
    std::vector<std::filesystem::path> sources;
};

// Throws std::runtime_error, naming the file and the line, at the first fault.
Table ReadTable(const std::filesystem::path& file);

}  // namespace assetgen

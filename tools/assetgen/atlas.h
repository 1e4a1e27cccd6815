// Packs frames into one picture with its JSON description.
#pragma once

#include <string>
#include <vector>

#include "assetgen/table.h"

namespace assetgen {

struct Place {
    int x = 0;
    int y = 0;
};

// Finds the top left corner of each rectangle, keeping `margin` free round each. Throws when the sheet is
// full.
std::vector<Place> Pack(const std::vector<Size>& sizes, Size sheet, int margin);

// A packed picture and the text that tells the game where everything lies in it.
struct Sheet {
    Picture picture;
    std::string description;
};

Sheet BuildAtlas(const Table& table, const std::string& pictureName);

}  // namespace assetgen

// The ways in which a jigsaw's picture is cut: into square blocks, grouped into pieces of two to five.
// Blocks are numbered row by row from the bottom-left corner. Piece 0 lies in the middle.
#pragma once

#include <vector>

namespace Jigsaw {

inline constexpr int kPictureWidth = 768;
inline constexpr int kPictureHeight = 1024;
inline constexpr int kMostBlocks = 192;

enum BlockSize : int { kSmallBlock = 64, kMediumBlock = 85, kLargeBlock = 128 };

struct PieceTable {
    // The side of a block, in picture units.
    int piecewidth = 0;
    int columns = 0;
    int rows = 0;
    // The blocks of each piece.
    std::vector<std::vector<int>> pieces;
};

// Null unless the layout is one of 0 to 11.
const PieceTable* TableOfLayout(int layout);

}  // namespace Jigsaw

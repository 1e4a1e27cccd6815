/*
 * Turns drawings of letters and digits into piece tables, and looks a table up by layout number.
 * Cut reads each drawing once, when the program's static data is set up, and the tables stay
 * unchanged afterwards. TableOfLayout hands out pointers into them, which callers may keep but do
 * not own.
 */
#include "game/jigsaw/layouts.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Jigsaw {
namespace {

// A sign's position is its piece's number: 0 is piece 0, A is 10 and a is 36. Drawings may use no
// other signs, and should skip none, since a skipped one would make a piece without blocks.
constexpr std::string_view kPieceSigns = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The drawing shows the picture as it is seen, top row first, with the sign of each block's piece.
PieceTable Cut(int piecewidth, std::initializer_list<std::string_view> drawing) {
    // Whole-number division: blocks of 85 give 9 columns and 12 rows, leaving 3 and 4 units of the
    // picture over.
    PieceTable table{piecewidth, kPictureWidth / piecewidth, kPictureHeight / piecewidth, {}};
    int block = 0;
    // Rows are read from the last string up, because block 0 is at the bottom left. In
    // jigsaw6by8type1 that block has the sign B, so it belongs to piece 11.
    for (auto row = std::rbegin(drawing); row != std::rend(drawing); ++row) {
        for (const char sign : *row) {
            const std::size_t piece = kPieceSigns.find(sign);
            table.pieces.resize(std::max(table.pieces.size(), piece + 1));
            table.pieces[piece].push_back(block++);
        }
    }
    return table;
}

// clang-format off
const PieceTable jigsaw6by8type1 = Cut(kLargeBlock, {
    "4EECAA",
    "44ECC9",
    "146669",
    "110029",
    "550022",
    "B55773",
    "BD8873",
    "BDD883",
});

const PieceTable jigsaw6by8type2 = Cut(kLargeBlock, {
    "CCCBEE",
    "99BBDD",
    "922B44",
    "820034",
    "821034",
    "55111A",
    "55677A",
    "6667AA",
});

const PieceTable jigsaw6by8type3 = Cut(kLargeBlock, {
    "EDDAA9",
    "EE33A9",
    "BB3888",
    "B20048",
    "C20144",
    "CC1115",
    "F77165",
    "FF7665",
});

const PieceTable jigsaw6by8type4 = Cut(kLargeBlock, {
    "998844",
    "998334",
    "EE0034",
    "F11055",
    "FF00AA",
    "F622CC",
    "D662CB",
    "DD777B",
});

const PieceTable jigsaw9by12type1 = Cut(kMediumBlock, {
    "VVVOGWWWX",
    "UUOOGGGWX",
    "QQFFF7HHX",
    "QPP4478HJ",
    "NNP47788J",
    "CN300066I",
    "C3330166I",
    "CCBB5119I",
    "DDDB55299",
    "SRRLLE2A9",
    "STTMLE2AA",
    "SSTMMMKKA",
});

const PieceTable jigsaw9by12type2 = Cut(kMediumBlock, {
    "HHGSSSQQP",
    "H6GGFJJJP",
    "H665FFJIP",
    "K665528IA",
    "KK112288A",
    "LL110099A",
    "LRC00339B",
    "RRCC4739B",
    "UUDE477BB",
    "UMDE4TTOO",
    "VMMEETWWO",
    "VMMNNNXXX",
});

// The highest sign here is o, position 50, which makes 51 pieces.
const PieceTable jigsaw12by16type1 = Cut(kSmallBlock, {
    "YYddlllooojj",
    "VYYdkkkmnnjj",
    "VVYdkkLmmnii",
    "VQQPPPLaagii",
    "OQQ9HHLLaggg",
    "OOI99HHEEEXX",
    "OII93444EETX",
    "CCC8300466TT",
    "CC88300266NN",
    "AAA755122FNN",
    "KKK77511FFSS",
    "MKMGG5BBJJJS",
    "MMMGGDDBJUSS",
    "RRbeehDBUUUW",
    "RZbehhDfccWW",
    "RZbbhhffccWW",
});
// clang-format on

constexpr const PieceTable* kLayouts[] = {
    &jigsaw6by8type1,   &jigsaw6by8type2,   &jigsaw6by8type3,   &jigsaw6by8type4,
    &jigsaw9by12type1,  &jigsaw9by12type2,  &jigsaw9by12type1,  &jigsaw9by12type1,
    &jigsaw12by16type1, &jigsaw12by16type1, &jigsaw12by16type1, &jigsaw12by16type1,
};

}  // namespace

const PieceTable* TableOfLayout(int layout) {
    // Some numbers share a table: 6 and 7 give the same one as 4, and 8 to 11 all give
    // jigsaw12by16type1.
    return layout >= 0 && layout < std::ssize(kLayouts) ? kLayouts[layout] : nullptr;
}

}  // namespace Jigsaw

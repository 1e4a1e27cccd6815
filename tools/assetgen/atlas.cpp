/*
 * Packs a table's frames into one sheet, renders them and describes their places in JSON. Packing
 * and the description use the sheet's units, while rendering and stamping use pixels, and
 * BuildAtlas converts between the two by the density on each axis. Frames, places, sizes and
 * pictures are matched by index, so their order must stay that of the table.
 */
#include "assetgen/atlas.h"

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "assetgen/render.h"

namespace assetgen {
namespace {

// In sheet units and on every side, so two neighbours are at least 8 apart.
constexpr int frameMargin = 4;

std::string DescribeFrame(const Frame& frame, Place place) {
    return fmt::format(R"("{0}": {{"frame": {{"x": {1}, "y": {2}, "w": {3}, "h": {4}}}, "rotated": false, )"
                       R"("trimmed": false, "spriteSourceSize": {{"x": 0, "y": 0, "w": {3}, "h": {4}}}, )"
                       R"("sourceSize": {{"w": {3}, "h": {4}}}}})",
                       frame.name, place.x, place.y, frame.size.w, frame.size.h);
}

std::string Describe(const Table& table, const std::vector<Place>& places, const std::string& pictureName) {
    std::string frames;
    // The comma goes before each frame but the first, since JSON allows none after the last.
    for (std::size_t i = 0; i < places.size(); ++i) {
        frames += (i == 0 ? "\n" : ",\n") + DescribeFrame(table.frames[i], places[i]);
    }
    return fmt::format(R"({{"frames": {{{}}},)"
                       "\n"
                       R"("meta": {{"app": "assetgen", "version": "1", "image": "{}", "format": "RGBA8888", )"
                       R"("size": {{"w": {}, "h": {}}}, "scale": 1}}}})"
                       "\n",
                       frames, pictureName, table.sheet.w, table.sheet.h);
}

}  // namespace

std::vector<Place> Pack(const std::vector<Size>& sizes, Size sheet, int margin) {
    // stb would sort them itself, but not stably, and the result must be the same everywhere.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, then widest; equal sizes keep the table's order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return std::pair(sizes[i].h, sizes[i].w); });

    // With one node per unit of width, stb can place rectangles at any x without rounding their
    // widths. The packer keeps a pointer to the nodes, so they must outlive it.
    std::vector<stbrp_node> nodes(sheet.w);
    stbrp_context packer;
    stbrp_init_target(&packer, sheet.w, sheet.h, nodes.data(), sheet.w);
    std::vector<Place> places(sizes.size());
    for (const std::size_t i : order) {
        stbrp_rect rectangle{.w = sizes[i].w + 2 * margin, .h = sizes[i].h + 2 * margin};
        // Handing over one rectangle at a time keeps the order made above, as stb sorts within a
        // call.
        if (!stbrp_pack_rects(&packer, &rectangle, 1)) {
            throw std::runtime_error(fmt::format("the {}x{} sheet is full", sheet.w, sheet.h));
        }
        // Stored under the original index, not in packing order. A 10 x 6 frame with a margin of 4
        // takes up 18 x 14, and its own corner lies 4 in from the corner of that.
        places[i] = {rectangle.x + margin, rectangle.y + margin};
    }
    return places;
}

Sheet BuildAtlas(const Table& table, const std::string& pictureName) {
    // This also keeps the division by the sheet's width below from being one by zero.
    if (table.sheet.w == 0) throw std::runtime_error("the table has no 'sheet' line");
    std::vector<Size> sizes;
    for (const Frame& frame : table.frames) sizes.push_back(frame.size);
    const std::vector<Place> places = Pack(sizes, table.sheet, frameMargin);

    const double densityX = double(table.pixels.w) / table.sheet.w;
    const double densityY = double(table.pixels.h) / table.sheet.h;
    const auto toPixels = [&](int x, int y) {
        return Place{int(std::lround(x * densityX)), int(std::lround(y * densityY))};
    };
    std::vector<Place> corners;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Place near = corners.emplace_back(toPixels(places[i].x, places[i].y));
        // Both corners are rounded and the size is their difference, so the picture ends where its
        // rounded far corner lies. At a density of 1.5, x = 5 and w = 5 give 8 and 15, so 7
        // pixels. From here on the sizes are in pixels.
        const Place far = toPixels(places[i].x + sizes[i].w, places[i].y + sizes[i].h);
        sizes[i] = {far.x - near.x, far.y - near.y};
    }

    Sheet atlas{Picture(table.pixels), Describe(table, places, pictureName)};
    // The smaller density, rounded down, keeps the margin within the free space on both axes.
    const int margin = int(frameMargin * std::min(densityX, densityY));
    const std::vector<Picture> pictures = RenderFrames(table, sizes);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        Stamp(atlas.picture, pictures[i], corners[i].x, corners[i].y, margin);
    return atlas;
}

}  // namespace assetgen

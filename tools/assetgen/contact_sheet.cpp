/*
 * Draws all of a table's frames, each with its name below, onto as many pages as they need. The
 * frames are sorted by the height they are shown at, rendered at that size, and set in rows from
 * left to right. Cairo draws the background and the labels, while the pictures are blended
 * straight into the page's pixels.
 */
#include "assetgen/contact_sheet.h"

#include <algorithm>
#include <utility>

#include "assetgen/render.h"

namespace assetgen {
namespace {

constexpr Size pageSize{1800, 1400};
constexpr int gap = 8;
constexpr int labelHeight = 16;
constexpr int largestSide = 660;

// Shrinks but does not enlarge: 1320 x 330 becomes 660 x 165. The lower limit of 1 keeps a very
// thin frame from vanishing.
Size Shown(Size size) {
    const double scale = std::min(1.0, double(largestSide) / std::max(size.w, size.h));
    return {std::max(1, int(size.w * scale)), std::max(1, int(size.h * scale))};
}

Canvas NewPage() {
    Canvas page(pageSize);
    cairo_t* context = page.context.get();
    cairo_set_source_rgb(context, 0.30, 0.42, 0.52);
    cairo_paint(context);
    cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 13);
    // White stays the current colour, and the labels drawn later depend on it.
    cairo_set_source_rgb(context, 1, 1, 1);
    return page;
}

void Show(const Canvas& page, const Picture& picture, int left, int top) {
    constexpr Pixel patch{92, 126, 152, 255};
    // Cairo needs a flush before its pixels are touched directly, and to be told afterwards that
    // they have changed.
    cairo_surface_flush(page.surface.get());
    auto* argb = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(page.surface.get()));
    for (int y = 0; y < picture.size.h; ++y) {
        for (int x = 0; x < picture.size.w; ++x) {
            const Pixel pixel = picture.At(x, y);
            const auto over = [&](unsigned front, unsigned back) {
                // An opaque blend over the patch colour: red 255 at alpha 128 gives (255 * 128 +
                // 92 * 127) / 255 = 173. Colours must not be premultiplied.
                return (front * pixel.a + back * (255 - pixel.a)) / 255;
            };
            argb[(top + y) * pageSize.w + left + x] = 0xff000000 | over(pixel.r, patch.r) << 16 |
                                                      over(pixel.g, patch.g) << 8 | over(pixel.b, patch.b);
        }
    }
    cairo_surface_mark_dirty(page.surface.get());
}

}  // namespace

std::vector<Picture> ContactSheets(const Table& unsorted) {
    Table table = unsorted;
    // The copy itself is sorted, so names, sizes and pictures share one index.
    std::ranges::stable_sort(table.frames, std::greater(),
                             [](const Frame& frame) { return Shown(frame.size).h; });
    std::vector<Size> sizes;
    for (const Frame& frame : table.frames) sizes.push_back(Shown(frame.size));
    const std::vector<Picture> pictures = RenderFrames(table, sizes);

    std::vector<Picture> pages;
    Canvas page = NewPage();
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string label = std::filesystem::path(table.frames[i].name).stem();
        cairo_text_extents_t extents;
        cairo_text_extents(page.context.get(), label.c_str(), &extents);
        // The wider of picture and label counts: a 40 x 32 picture with a label of 55 takes 63 x
        // 56.
        const Size cell{std::max(sizes[i].w, int(extents.x_advance)) + gap, sizes[i].h + labelHeight + gap};
        if (x + cell.w > pageSize.w) {
            x = gap;
            // Moves down by the finished row's height and starts the new row from zero.
            y += std::exchange(rowHeight, 0);
        }
        // Heights do not grow along the sorted list, so this happens just at the start of a row.
        // That is why x and the row height need no reset here.
        if (y + cell.h > pageSize.h) {
            pages.push_back(std::exchange(page, NewPage()).ToPicture());
            y = gap;
        }
        Show(page, pictures[i], x, y);
        cairo_move_to(page.context.get(), x, y + sizes[i].h + labelHeight - 3);
        cairo_show_text(page.context.get(), label.c_str());
        x += cell.w;
        rowHeight = std::max(rowHeight, cell.h);
    }
    // The last page is still open after the loop. An empty table therefore gives one blank page.
    pages.push_back(page.ToPicture());
    return pages;
}

}  // namespace assetgen

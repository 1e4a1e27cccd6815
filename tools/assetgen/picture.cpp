/*
 * Turns cairo drawings into straight-alpha pixels, prepares them for filtering and moves pictures
 * and text to and from disk. A Canvas is drawn on through its context, and ToPicture then copies
 * the result into a Picture. Bleed and Stamp change a picture in place, and WritePng encodes one
 * through libpng. A file that cannot be opened or written surfaces as a std::runtime_error.
 */
#include "assetgen/picture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace assetgen {
namespace {

// As far as the mipmaps in use reach. Beyond it one flat colour does as well and compresses better.
constexpr int bleedReach = 6;

// Cairo stores colour already multiplied by alpha, so each channel is divided by it again,
// rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (argb >> shift) & 0xff;
        // A channel above its alpha would overflow the byte: 129 at alpha 128 comes to 257, which
        // the cast would turn into 1.
        return std::uint8_t(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

// Weighs each pixel by its alpha. Opaque red beside full blue at alpha 51 gives r = 65025 / 306 =
// 212 and b = 13005 / 306 = 42.
Pixel MeanColour(const Picture& picture) {
    std::uint64_t r = 0, g = 0, b = 0, weight = 0;
    for (const Pixel& pixel : picture.pixels) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        weight += pixel.a;
    }
    if (weight == 0) return {255, 255, 255, 0};
    return {std::uint8_t(r / weight), std::uint8_t(g / weight), std::uint8_t(b / weight), 0};
}

void MakeFolderOf(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

// Apart from its caller because libpng reports errors by a jump, which must cross no destructor.
bool EncodePng(const Picture& picture, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 2);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, picture.size.w, picture.size.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Pixel is four bytes in the order r, g, b, a, so the address of a row's first r serves as a
    // whole RGBA row.
    for (int y = 0; y < picture.size.h; ++y) png_write_row(png, &picture.At(0, y).r);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Pushes out the buffered bytes now, because the deleter that closes the file drops the result
    // of fclose.
    return std::fflush(file) == 0;
}

}  // namespace

bool Picture::IsClear() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 0; });
}

Canvas::Canvas(Size size)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h)),
      context(cairo_create(surface.get())) {}

Picture Canvas::ToPicture() const {
    cairo_surface_t* source = surface.get();
    cairo_surface_flush(source);
    Picture picture({cairo_image_surface_get_width(source), cairo_image_surface_get_height(source)});
    // ARGB32 rows take four bytes a pixel without padding, so the surface reads as one run of
    // width times height values.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(source));
    std::transform(argb, argb + picture.pixels.size(), picture.pixels.begin(), Unpremultiply);
    return picture;
}

void Bleed(Picture& picture) {
    const Pixel mean = MeanColour(picture);
    const int width = picture.size.w;
    const int count = int(picture.pixels.size());
    std::vector<char> coloured(count);
    std::vector<int> front;
    for (int i = 0; i < count; ++i) {
        coloured[i] = picture.pixels[i].a != 0;
        if (coloured[i]) {
            front.push_back(i);
        } else {
            picture.pixels[i] = mean;
        }
    }
    // Each step spreads colour by one pixel from those coloured in the step before. Alpha stays 0,
    // so the visible picture does not change.
    for (int step = 0; step < bleedReach; ++step) {
        for (const int from : std::exchange(front, {})) {
            const int x = from % width;
            const Pixel colour = picture.pixels[from];
            // Left and right need the check on x, or index 4 in a picture 4 wide would reach index
            // 3, the end of the row above. Above and below are caught by the range test.
            for (const int to :
                 {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
                if (to < 0 || to >= count || coloured[to]) continue;
                picture.pixels[to] = {colour.r, colour.g, colour.b, 0};
                coloured[to] = true;
                front.push_back(to);
            }
        }
    }
}

void Stamp(Picture& target, const Picture& source, int x, int y, int margin) {
    const auto [width, height] = source.size;
    // The clamp repeats the first and last rows: height 3 with margin 2 reads rows 0, 0, 0, 1, 2,
    // 2, 2. The source must not be empty, and the target must have room for the margin, as nothing
    // here is clipped.
    for (int row = -margin; row < height + margin; ++row) {
        const Pixel* from = &source.At(0, std::clamp(row, 0, height - 1));
        Pixel* to = &target.At(x, y + row);
        std::fill_n(to - margin, margin, from[0]);
        std::copy_n(from, width, to);
        std::fill_n(to + width, margin, from[width - 1]);
    }
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    MakeFolderOf(file);
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "wb"));
    if (!stream || !EncodePng(picture, stream.get()))
        throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const std::string& text, const std::filesystem::path& file) {
    MakeFolderOf(file);
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace assetgen

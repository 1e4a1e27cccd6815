// A picture in memory: RGBA, eight bits a channel, straight alpha, top row first.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace assetgen {

struct Size {
    int w = 0;
    int h = 0;
};

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Picture {
    Size size;
    std::vector<Pixel> pixels;

    Picture() = default;
    explicit Picture(Size size, Pixel fill = {}) : size(size), pixels(std::size_t(size.w) * size.h, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.w + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.w + x]; }
    bool IsClear() const;
};

// Owns a handle of a C library that `Release` frees.
template <typename T, auto Release>
struct Releaser {
    void operator()(T* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

// A clear cairo surface with its drawing context.
struct Canvas {
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> context;

    explicit Canvas(Size size);
    Picture ToPicture() const;
};

// Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe.
void Bleed(Picture& picture);

// Copies `source` to (x, y) and repeats its outermost pixels for `margin` more on every side.
void Stamp(Picture& target, const Picture& source, int x, int y, int margin);

// Both make the file's folder, and throw when they cannot write.
void WritePng(const Picture& picture, const std::filesystem::path& file);
void WriteText(const std::string& text, const std::filesystem::path& file);

std::string ReadText(const std::filesystem::path& file);

}  // namespace assetgen

/*
 * Draws each frame of a table into a picture, from an SVG document or from a photograph.
 * RenderFrames starts a set of workers that take frame indices from a shared counter and leave a
 * picture or a fault text at the same index. RenderFrame chooses the source for one frame. Only
 * when all workers have ended are the faults looked at and the pictures returned.
 */
#include "assetgen/render.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace assetgen {
namespace {

// Unless told otherwise: several atlases may be drawn at once, so one of them need not take every core.
constexpr unsigned mostDefaultThreads = 4;
// The lower bound matters because hardware_concurrency may return 0 when the number is not known.
unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, mostDefaultThreads);

// Takes ownership of the error. The exception copies the message before the temporary owner frees
// it.
void Check(GError* failure) {
    if (failure) throw std::runtime_error(Owned<GError, g_error_free>(failure)->message);
}

Picture RenderSvg(const std::string& document, Size pixels) {
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
    Check(failure);
    const Canvas canvas(pixels);
    const RsvgRectangle viewport{0, 0, double(pixels.w), double(pixels.h)};
    // The document is laid out in the frame's own units, and the viewport fits it to the pixels
    // wanted.
    rsvg_handle_render_document(svg.get(), canvas.context.get(), &viewport, &failure);
    Check(failure);
    return canvas.ToPicture();
}

// Scales a photograph to cover the frame; `focus`, from 0 to 1, chooses the stretch that is kept.
Picture RenderPhoto(const Variables& parameters, Size pixels) {
    if (!parameters.contains("file")) throw std::runtime_error("a photo needs a file");
    const std::string file = PHOTO_DIR "/" + parameters.at("file");
    Size full;
    if (!gdk_pixbuf_get_file_info(file.c_str(), &full.w, &full.h))
        throw std::runtime_error("cannot read " + file);
    // The larger ratio covers both directions: a 1000x600 photo for a 400x300 frame scales by 0.5
    // to 500x300. The 100 spare columns are split by focus, so 0.5 starts at column 50.
    const double scale = std::max(double(pixels.w) / full.w, double(pixels.h) / full.h);
    // Rounding up keeps the scaled photo from falling short of the frame, which the copy below
    // would then read past.
    const Size scaled{int(std::ceil(full.w * scale)), int(std::ceil(full.h * scale))};
    GError* failure = nullptr;
    const Owned<GdkPixbuf, g_object_unref> photo(
        gdk_pixbuf_new_from_file_at_scale(file.c_str(), scaled.w, scaled.h, FALSE, &failure));
    Check(failure);

    const double focus =
        parameters.contains("focus") ? std::clamp(ToNumber(parameters.at("focus")), 0.0, 1.0) : 0.5;
    const int left = int((scaled.w - pixels.w) * focus);
    const int top = int((scaled.h - pixels.h) * focus);
    const int channels = gdk_pixbuf_get_n_channels(photo.get());
    Picture picture(pixels);
    for (int y = 0; y < pixels.h; ++y) {
        const guint8* from = gdk_pixbuf_read_pixels(photo.get()) +
                             (top + y) * gdk_pixbuf_get_rowstride(photo.get()) + left * channels;
        for (int x = 0; x < pixels.w; ++x, from += channels)
            picture.At(x, y) = {from[0], from[1], from[2], 255};
    }
    return picture;
}

Picture RenderFrame(const Drawings& drawings, const Frame& frame, Size pixels) {
    if (frame.drawing == "Nothing") return Picture(pixels, {255, 255, 255, 0});
    if (frame.drawing == "Photo") return RenderPhoto(frame.parameters, pixels);
    Picture picture = RenderSvg(drawings.Document(frame.drawing, frame.parameters, frame.size), pixels);
    if (picture.IsClear()) throw std::runtime_error("the frame is empty");
    Bleed(picture);
    return picture;
}

}  // namespace

std::vector<Picture> RenderFrames(const Table& table, const std::vector<Size>& pixels) {
    std::vector<Picture> pictures(table.frames.size());
    std::vector<std::string> faults(table.frames.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker only, so the writes to pictures and
        // faults need no lock.
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            // An exception that left the thread function would end the program, so it is kept as
            // text.
            try {
                pictures[i] = RenderFrame(table.drawings, table.frames[i], pixels[i]);
            } catch (const std::exception& error) {
                faults[i] = table.frames[i].name + ": " + error.what();
            }
        }
    };
    std::vector<std::jthread> workers(threads);
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, which must come before the results are read.
    workers.clear();
    // Goes in table order, so with several faults the one reported does not depend on which thread
    // finished first.
    for (const std::string& fault : faults) {
        if (!fault.empty()) throw std::runtime_error(fault);
    }
    return pictures;
}

void SetThreads(int count) {
    threads = static_cast<unsigned>(count);
}

std::vector<Picture> RenderFrames(const Table& table) {
    std::vector<Size> pixels;
    for (const Frame& frame : table.frames) pixels.push_back(frame.size);
    return RenderFrames(table, pixels);
}

}  // namespace assetgen

// Reading a picture's sides from its header, with the rules of the decoder that would read the rest. A check
// that walked the file by rules of its own could be shown one size while the decoder finds another.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// The length and type of the header chunk, which the PNG format requires to come first.
constexpr std::string_view kPngHeaderChunk{"\0\0\0\x0dIHDR", 8};

int BigEndian(std::string_view bytes) {
    unsigned value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return static_cast<int>(value);
}

std::optional<PictureSides> SaneSides(PictureSides sides) {
    const auto sane = [](int side) { return side > 0 && side <= kMaxSide; };
    return sane(sides.width) && sane(sides.height) ? std::optional(sides) : std::nullopt;
}

// The decoder rejects a second header chunk, so the first is the one that it uses. A file that puts any
// other chunk first is no PNG that this check can vouch for.
std::optional<PictureSides> PngSides(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.substr(kPngSignature.size()).starts_with(kPngHeaderChunk))
        return std::nullopt;
    return SaneSides({BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))});
}

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
};

[[noreturn]] void EscapeFromJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// The decoder's own reader of the markers before the first scan: it skips fill bytes and stray data as the
// decoder does and stops at the frame header that the decoder would use. It reads no picture data.
std::optional<PictureSides> JpegSides(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = EscapeFromJpeg;
    errors.manager.output_message = IgnoreJpegMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    const PictureSides sides{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    jpeg_destroy_decompress(&info);
    return read ? SaneSides(sides) : std::nullopt;
}

}  // namespace

// The size comes from the header, so that a hostile file cannot make the decoder allocate gigabytes.
std::optional<PictureSides> PictureSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return PngSides(bytes);
    if (bytes.starts_with("\xFF\xD8")) return JpegSides(bytes);
    return std::nullopt;
}

}  // namespace engine

/*
 * Builds JPEG and PNG files in memory, and variants in which a second, fake size stands before the
 * real one. The plain pictures come from libjpeg and the engine's PNG writer; the variants splice
 * bytes into them, at the place FrameAt finds in a JPEG and right after the signature in a PNG.
 */
#include "harness/pictures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

#include "engine/render/texture.h"
#include "harness/file_text.h"

namespace {

// The most significant byte comes first, as both formats store numbers: 300 in two bytes is 01 2C.
std::string BigEndian(unsigned value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
    return out;
}

}  // namespace

std::string Jpeg(int width, int height, JpegCoding coding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and sets its final size in jpeg_finish_compress; the buffer
    // is ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    if (coding == JpegCoding::Progressive) jpeg_simple_progression(&info);
    // Set after jpeg_set_defaults, which would clear it.
    info.arith_code = coding == JpegCoding::Arithmetic;
    jpeg_start_compress(&info, TRUE);
    // The same grey row serves for every line, so even a tall picture needs the memory of one row
    // here.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 128);
    for (JSAMPROW rows[] = {row.data()}; info.next_scanline < info.image_height;)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return jpeg;
}

std::size_t FrameAt(const std::string& jpeg) {
    // Starts after the two-byte start marker. A length counts its own two bytes but not the
    // marker's: a segment at 2 with length 16 leads to 20. Without a frame header, at() ends up
    // throwing.
    std::size_t at = 2;
    for (;;) {
        const auto marker = static_cast<unsigned char>(jpeg.at(at + 1));
        // C4, C8 and CC lie in the range but are not frames: Huffman tables, a reserved code and
        // arithmetic conditioning.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return at;
        at += 2 + (static_cast<unsigned char>(jpeg.at(at + 2)) << 8 |
                   static_cast<unsigned char>(jpeg.at(at + 3)));
    }
}

// "FF FF E1 E2 00": read as fill and then APP1, the segment is 0xE200 bytes long; read as a marker FF and
// then a length, it is 0xE1E2 long and ends inside the APP1 segment, where the fake frame header waits.
std::string BehindAFakeFrame(const std::string& jpeg, int fakeWidth, int fakeHeight) {
    constexpr std::size_t kApp1Ends = 3 + 0xE200, kFakeFrameAt = 2 + 0xE1E2;
    std::string hidden(kApp1Ends, '\0');
    hidden.replace(0, 5, "\xFF\xFF\xE1\xE2\x00", 5);
    // The length 0x0B covers itself, the precision, both sides, the component count and one
    // component: 2 + 1 + 4 + 1 + 3. Height comes before width.
    const std::string fakeFrame = std::string("\xFF\xC0\x00\x0B\x08", 5) + BigEndian(fakeHeight, 2) +
                                  BigEndian(fakeWidth, 2) + std::string("\x01\x01\x11\x00", 4);
    hidden.replace(kFakeFrameAt, fakeFrame.size(), fakeFrame);
    std::string out = jpeg;
    return out.insert(FrameAt(jpeg), hidden);
}

std::string Png(int width, int height) {
    engine::Image image{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
    // SavePng writes to a path, so the picture goes through a file; the process number keeps tests
    // run in parallel apart.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("picture" + std::to_string(getpid()) + ".png")).string();
    engine::SavePng(image, path);
    auto png = FileText(path).value_or("");
    std::filesystem::remove(path);
    return png;
}

// The chunk's checksum is wrong, which the decoder forgives in a private chunk that it skips anyway.
std::string AfterAFakeHeader(const std::string& png, int fakeWidth, int fakeHeight) {
    // 13 is the data length of a real header: two sides of 4 bytes and 5 more. The small first
    // letter of the name marks the chunk as one a decoder may skip.
    const std::string chunk = BigEndian(13, 4) + "prVt" + BigEndian(fakeWidth, 4) + BigEndian(fakeHeight, 4) +
                              std::string("\x08\x06\0\0\0", 5) + BigEndian(0, 4);
    std::string out = png;
    // The PNG signature is 8 bytes long, so this lands just before the real header.
    return out.insert(8, chunk);
}

// Pictures that tests make for themselves, small in bytes whatever their sides, and the tricks by which a
// hostile file shows a size check one size while the decoder finds another.
#pragma once

#include <string>

enum class JpegCoding { Baseline, Progressive, Arithmetic };

// A grey JPEG, as an encoder writes it: the start, the tables, one frame header and the scans.
std::string Jpeg(int width, int height, JpegCoding coding = JpegCoding::Baseline);
// Where the frame header of a JPEG as Jpeg writes it starts.
std::size_t FrameAt(const std::string& jpeg);
// The JPEG with, before its frame header, fill bytes that run into an APP1 segment which holds a fake frame
// header of the given sides, placed where a reader that takes the fill bytes for a marker would land.
std::string BehindAFakeFrame(const std::string& jpeg, int fakeWidth, int fakeHeight);

// A PNG of one colour.
std::string Png(int width, int height);
// The PNG with a private chunk, shaped as a header of the given sides, before its header chunk.
std::string AfterAFakeHeader(const std::string& png, int fakeWidth, int fakeHeight);

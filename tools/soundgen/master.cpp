/*
 * Turns rendered frames into a finished WAV file. Master fades the ends before it measures, so
 * that peak and loudness are those of the sound as it will be heard, and then scales all frames by
 * one gain. WriteWav expects samples between -1 and 1, which that gain ensures, and converts them
 * to 16 bits.
 */
#include "master.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kPeakCeilingDb = -3;
constexpr double kFadeInSeconds = 0.001;
constexpr size_t kLoudnessWindow = kSampleRate / 10;

// For amplitudes, hence the 20: -20 dB gives 0.1 and -3 dB about 0.708.
double FromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

void Amplify(Frame& frame, double gain) {
    frame.left *= static_cast<float>(gain);
    frame.right *= static_cast<float>(gain);
}

// Rises from silence over `seconds`; given reverse iterators, it fades out.
void Fade(auto first, auto last, double seconds) {
    const double length = seconds * kSampleRate;
    // The gain follows half a cosine wave, from 0 through 0.5 at the middle to almost 1. A fade of
    // 0.001 seconds has a length of 44.1 and so touches 45 frames; a length of 0 touches none.
    for (int i = 0; i < length && first != last; ++i, ++first) {
        Amplify(*first, 0.5 - 0.5 * std::cos(std::numbers::pi * i / length));
    }
}

double LoudestRms(const std::vector<Frame>& frames) {
    const auto power = [&](size_t i) {
        return (std::pow(frames[i].left, 2) + std::pow(frames[i].right, 2)) / 2;
    };
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // A running sum over the last 4410 frames: each step adds the newest and takes off the one
        // that leaves. A sound shorter than the window is still divided by the full window, and so
        // measures quieter.
        sum += power(i) - (i < kLoudnessWindow ? 0 : power(i - kLoudnessWindow));
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / kLoudnessWindow);
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void Master(std::vector<Frame>& frames, const Score& score) {
    Fade(frames.begin(), frames.end(), kFadeInSeconds);
    Fade(frames.rbegin(), frames.rend(), score.tail);

    float peak = 0;
    for (const Frame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    // Stops before the divisions below could divide by zero.
    if (peak < 1e-4f) throw std::runtime_error("the sound is silent");

    // The smaller gain wins: with a peak of 0.5 the ceiling allows about 1.42, even if the
    // loudness asks for 2.
    const double gain =
        std::min(FromDecibels(score.loudness) / LoudestRms(frames), FromDecibels(kPeakCeilingDb) / peak);
    for (Frame& frame : frames) Amplify(frame, gain);
}

void WriteWav(const std::filesystem::path& path, const std::vector<Frame>& frames) {
    // The RIFF size leaves out its own 8 leading bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's head make 36.
    constexpr uint32_t kHeaderSize = 36, kFormatSize = 16, kPcm = 1, kChannels = 2, kFrameSize = 4,
                       kBits = 16;
    const auto dataSize = static_cast<uint32_t>(frames.size() * kFrameSize);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameSize, 4);
    AppendLittleEndian(bytes, kFrameSize, 2);
    AppendLittleEndian(bytes, kBits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const Frame& frame : frames) {
        for (const float sample : {frame.left, frame.right}) {
            // Only the low two bytes are written, which keeps the sign in two's complement: -1.0
            // becomes -32767, or 0xFFFF8001, written as 01 80.
            AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }

    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a failed write to light while it can still be reported.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen

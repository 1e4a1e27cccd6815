/*
 * Each draw steps two multiply-with-carry words and joins them into 32 bits, which the other two
 * draws scale, so all three advance one shared sequence.
 */
#include "data/store/random.h"

#include "engine/math.h"

namespace TextDataCreator {

namespace {

std::uint32_t m_w = firstSeedW;
std::uint32_t m_z = firstSeedZ;

}  // namespace

void SetSeed(std::uint32_t u, std::uint32_t v) {
    if (u != 0) m_w = u;
    if (v != 0) m_z = v;
}

void SetSeed(std::uint32_t u) {
    m_w = u;
}

std::uint32_t GetUint() {
    m_z = 36969 * (m_z & 0xFFFF) + (m_z >> 16);
    m_w = 18000 * (m_w & 0xFFFF) + (m_w >> 16);
    return (m_z << 16) + m_w;
}

double GetUniform() {
    constexpr double scale = 2.328306435454494e-10;  // 1 / (2^32 + 2)
    // Adding 1 keeps a draw of 0 above zero, and dividing by 2^32 + 2 keeps the largest draw below
    // 1.
    return (GetUint() + 1.0) * scale;
}

int GetIntRandomRange(int start, int end) {
    const float offset = static_cast<float>(end - start) * static_cast<float>(GetUniform());
    return engine::ToInt(offset + static_cast<float>(start));
}

}  // namespace TextDataCreator

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace orvane {

// The line feeds among the 64 bytes from p on, as bits: bit k is set when p[k] is an LF.
// Eight bytes at a time in ordinary registers, for processors without a vector unit we use.
inline std::uint64_t LineFeedsIn64(const char* p) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kLineFeeds = 0x0a0a0a0a0a0a0a0aULL;
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    // Gathers the high bit of byte k into bit 56 + k, without carries between the products.
    constexpr std::uint64_t kGather = 0x0102040810204080ULL;
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + 8 * k, 8);
        // A byte of x is zero just where word holds an LF; only a zero byte keeps its high bit
        // clear when its low seven bits are added to 0x7f and its own high bit is joined in.
        const std::uint64_t x = word ^ kLineFeeds;
        const std::uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7);
        bits |= (((high >> 7) * kGather) >> 56) << (8 * k);
    }
    return bits;
}

} // namespace orvane

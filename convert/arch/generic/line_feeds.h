#pragma once

#include "convert/line_marks.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvane {

// Eight bytes at a time in ordinary registers, for processors whose vector unit we do not use.

namespace line_feeds_detail {

static_assert(std::endian::native == std::endian::little);

// Bit k is set when byte k of the 64 bytes from p on is c.
inline std::uint64_t BytesIn64(const char* p, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    // Gathers the high bit of byte k into bit 56 + k, without carries between the products.
    constexpr std::uint64_t kGather = 0x0102040810204080ULL;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + 8 * k, 8);
        // A byte of x is zero just where word holds c; only a zero byte keeps its high bit
        // clear when its low seven bits are added to 0x7f and its own high bit is joined in.
        const std::uint64_t x = word ^ pattern;
        const std::uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7);
        bits |= (((high >> 7) * kGather) >> 56) << (8 * k);
    }
    return bits;
}

} // namespace line_feeds_detail

// The number of bits set in x.
inline int CountBits(std::uint64_t x) {
    return CountBitsPortably(x);
}

// The line feeds among the 64 bytes from p on, as bits: bit k is set when p[k] is an LF.
inline std::uint64_t LineFeedsIn64(const char* p) {
    return line_feeds_detail::BytesIn64(p, '\n');
}

// The bytes among the n (at most 64) from p on that are c, as bits: bit k is set when p[k] is c.
// Reads those n bytes and no others.
inline std::uint64_t BytesEqual(const char* p, std::size_t n, char c) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < n; ++k) {
        bits |= std::uint64_t{p[k] == c} << k;
    }
    return bits;
}

// The line feeds, CRs and possible starts of marked lines of nBlocks blocks of 64 bytes from p
// on, one BlockBytes each.
inline void ScanBlocks(const char* p, std::size_t nBlocks, const LineMarks& marks,
                       BlockBytes* out) {
    using line_feeds_detail::BytesIn64;
    for (std::size_t n = 0; n < nBlocks; ++n, p += 64) {
        std::uint64_t firsts = 0;
        std::uint64_t seconds = 0;
        for (const std::array<char, 2>& pair : marks) {
            firsts |= BytesIn64(p, pair[0]);
            seconds |= BytesIn64(p, pair[1]);
        }
        out[n] = {BytesIn64(p, '\n'), BytesIn64(p, '\r'), MarkedStarts(firsts, seconds)};
    }
}

} // namespace orvane

#pragma once

#include <array>
#include <cstdint>
#include <emmintrin.h>

namespace orvane {

// SSE2, which every x86-64 processor has: sixteen bytes are compared at once.

// The line feeds among the 64 bytes from p on, as bits: bit k is set when p[k] is an LF.
inline std::uint64_t LineFeedsIn64(const char* p) {
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto found = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        bits |= std::uint64_t{found} << (16 * k);
    }
    return bits;
}

// Some bytes of 64, as bits: bit k of each is set when p[k] is such a byte.
struct BlockBytes {
    std::uint64_t lineFeeds = 0;
    std::uint64_t returns = 0; // CR
    std::uint64_t marked = 0;  // one of the four bytes asked for
};

inline BlockBytes ScanBlock64(const char* p, const std::array<char, 4>& marks) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i mark0 = _mm_set1_epi8(marks[0]);
    const __m128i mark1 = _mm_set1_epi8(marks[1]);
    const __m128i mark2 = _mm_set1_epi8(marks[2]);
    const __m128i mark3 = _mm_set1_epi8(marks[3]);
    const auto bitsOf = [](__m128i found) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(found))};
    };
    BlockBytes block;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i marked =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, mark0), _mm_cmpeq_epi8(bytes, mark1)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, mark2), _mm_cmpeq_epi8(bytes, mark3)));
        block.lineFeeds |= bitsOf(_mm_cmpeq_epi8(bytes, lf)) << (16 * k);
        block.returns |= bitsOf(_mm_cmpeq_epi8(bytes, cr)) << (16 * k);
        block.marked |= bitsOf(marked) << (16 * k);
    }
    return block;
}

} // namespace orvane

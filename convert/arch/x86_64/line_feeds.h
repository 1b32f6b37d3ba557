#pragma once

#include <cstdint>
#include <emmintrin.h>

namespace orvane {

// The line feeds among the 64 bytes from p on, as bits: bit k is set when p[k] is an LF.
// SSE2, which every x86-64 processor has: sixteen bytes are compared at once.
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

} // namespace orvane
